/*
 * Measures the sounds that ship, checks how scores become samples, and plays files through a real
 * sound server. The file checks decode with sox and compare levels as plain floats, where 1 is
 * full scale. The score tests feed short texts to the parser and look at the samples performed
 * from them. The device tests start a player process, with or without a private sound server, and
 * record what it plays.
 */
#include "core/media/SoundEffectManager.h"
#include "engine/MusicLoop.h"
#include "engine/storage/Resources.h"
#include "tests/support/EngineTest.h"
#include "tools/content/sound/Mixer.h"

#include <QProcess>
#include <QThread>
#include <numeric>
#include <span>

namespace {

using testing::AllOf;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;

// Samples of one channel in a tenth of a second, the unit for lengths here: 300 of them make 30
// seconds.
constexpr size_t TENTH = content::SAMPLE_RATE / 10;
constexpr int PATIENCE_MS = 60'000;

// Copies the bytes, since a byte array need not be aligned for floats. An incomplete float at the
// end is dropped: 10 bytes give 2 samples.
std::vector<float> asSamples(const QByteArray& bytes)
{
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

/// The first channel of a file that ships, as a decoder other than our own code reads it.
std::vector<float> decode(const QString& resource)
{
    QProcess sox;
    // Raw floats of a single channel go to standard output, so one sample stands for one frame of
    // the file.
    sox.start(u"sox"_s, {TestProcess::BuildPath(u"data/"_s + resource), u"-t"_s, u"f32"_s, u"-"_s, u"remix"_s, u"1"_s});
    sox.waitForFinished(PATIENCE_MS);
    return asSamples(sox.readAllStandardOutput());
}

// Takes the sign away, so a deep trough counts like a crest. Gives 0 for no samples.
float peak(std::span<const float> samples)
{
    return std::accumulate(samples.begin(), samples.end(), 0.0f,
                           [](float most, float s) { return std::max(most, std::abs(s)); });
}

// Mean power against full scale: a steady 0.1 has a mean square of 0.01 and gives -20. Pure
// silence gives minus infinity, and the span must not be empty.
double decibels(std::span<const float> samples)
{
    return 10 *
           std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / std::ssize(samples));
}

// Slides a window of a tenth of a second along in quarter steps, so a short burst is not split
// between two windows.
double loudestTenth(std::vector<float> samples)
{
    // Silence is added so that even a sound shorter than the window fills one; otherwise no window
    // would fit and the result would be -100.
    samples.resize(samples.size() + TENTH);
    double loudest = -100;
    for (size_t start = 0; start + TENTH <= samples.size(); start += TENTH / 4)
        loudest = std::max(loudest, decibels(std::span(samples).subspan(start, TENTH)));
    return loudest;
}

TEST(Sounds, EveryEffectStartsAtOnceAtAnEvenLoudnessAndEndsInSilence)
{
    // Starts at 1 and takes Attach as the last effect, so a value placed after it would go
    // untested.
    for (int effect = 1; effect <= static_cast<int>(SoundEffect::Attach); ++effect) {
        const QString name = SoundEffectManager::ToName(static_cast<SoundEffect>(effect));
        SCOPED_TRACE(name.toStdString());
        const std::vector<float> samples = decode(u"Sounds/%1.wav"_s.arg(name));
        // Stops here on a failed decode, because the checks below read the first and last samples
        // and the first half of a tenth.
        ASSERT_GT(samples.size(), TENTH / 2);
        EXPECT_LT(peak(samples), 0.9f);
        EXPECT_THAT(loudestTenth(samples), AllOf(Gt(-28), Lt(-13)));
        EXPECT_GT(peak(std::span(samples).first(TENTH / 2)), 0.01f);
        // A sound that begins or ends far from zero would click.
        EXPECT_LT(std::abs(samples.front()), 0.005f);
        EXPECT_LT(std::abs(samples.back()), 0.005f);
    }
}

TEST(Sounds, MusicIsLongAndEvenAndLoopsWithoutAClickOrAGap)
{
    for (const QString& name : {u"Menu"_s, u"GamePlaying"_s, u"GameEnding"_s}) {
        SCOPED_TRACE(name.toStdString());
        const std::vector<float> samples = decode(u"Music/%1.ogg"_s.arg(name));
        ASSERT_GE(samples.size(), 300 * TENTH);
        EXPECT_LT(peak(samples), 0.95f);
        EXPECT_THAT(decibels(samples), AllOf(Gt(-22), Lt(-16)));
        // When the music loops, the last sample is followed by the first, so a large step between
        // them would be heard as a click.
        EXPECT_LT(std::abs(samples.back() - samples.front()), 0.01f);
        // Silence at either end would be a gap in the loop. The end may be much quieter than the
        // start, as a fading note leaves it.
        EXPECT_GT(decibels(std::span(samples).last(TENTH)), -55);
        EXPECT_GT(decibels(std::span(samples).first(TENTH)), -30);
    }
}

TEST(Sounds, TheGameReadsMusicRoundAndRoundWithoutLosingASample)
{
    const QString path = u"Music/GameEnding.ogg"_s;
    MusicLoop loop(Resources::FilePath(path));
    ASSERT_TRUE(loop.isOpen());
    // The frame count comes from sox, independently of the loop's own decoder, and is turned into
    // bytes over all channels.
    const qint64 length = loop.Format().bytesForFrames(static_cast<int>(decode(path).size()));
    // One read spans the turn. A sample lost or added there would shift the second half against
    // the first.
    const QByteArray twice = loop.read(2 * length);
    ASSERT_EQ(twice.size(), 2 * length);
    EXPECT_TRUE(twice.first(length) == twice.last(length));

    // A sound effect's file is not accepted as music.
    EXPECT_FALSE(MusicLoop(Resources::FilePath(u"Sounds/Correct.wav"_s)).isOpen());
}

TEST(Scores, ANoteHasItsPitchAndItsPlaceAndRingsOnOverTheEndOfALoop)
{
    // Nine rests of 0.1 seconds put the note at 0.9 seconds, in the tenth and last step.
    const auto perform = [](const QString& kind) {
        return content::Perform(
            content::ParseScores(kind + u" Test\nstep 0.1\nmarimba 1 0 | . . . . . . . . . A4"_s).at(0))[0];
    };
    const std::vector<float> effect = perform(u"effect"_s);
    // Exactly zero, since nothing may sound before the note.
    EXPECT_EQ(peak(std::span(effect).first(9 * TENTH)), 0);
    int cycles = 0;
    // Counts upward zero crossings from 1.0 to 1.5 seconds. A4 is 440 Hz, so half a second holds
    // 220, give or take one cut off at the edges. The effect must ring on past its ten steps for
    // these samples to exist.
    for (size_t i = 10 * TENTH; i < 15 * TENTH; ++i)
        cycles += effect.at(i) < 0 && effect.at(i + 1) >= 0 ? 1 : 0;
    EXPECT_NEAR(cycles, 220, 1);

    const std::vector<float> loop = perform(u"music"_s);
    // Music keeps to its ten steps, so the ringing has to wrap round into the first tenth, where
    // the score itself has a rest.
    EXPECT_EQ(loop.size(), 10 * TENTH);
    EXPECT_GT(peak(std::span(loop).first(TENTH)), 0.05f);
}

TEST(Scores, AMistakeIsReportedWithItsLine)
{
    // Lines count from 1. The last case is about the length of whole parts, three bars against
    // two.
    const std::pair<QString, const char*> cases[] = {
        {u"bell 1 0 | A4"_s, "line 1: a piece begins"},
        {u"effect A\nkazoo 1 0 | A4"_s, "line 2: no such instrument"},
        {u"effect A\nbell 1 0 | H4"_s, "line 2: not a note"},
        {u"effect A\nbell | A4"_s, "line 2: a number is missing"},
        {u"music A\nbell 1 0 | A4 .\n| A4"_s, "line 3: a bar is too long or too short"},
        {u"music A\nbell 1 0 | A4 | A4 | A4\nbass 1 0 | A2 | A2"_s, "does not end with the others"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { content::ParseScores(mistake.first); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
}

/// Runs the game's audio in a process whose only sound server is the one that the test may start.
class AudioDevice : public testing::TestWithParam<QString> {
protected:
    // Processes that were never started are passed over. Waiting for the others keeps them from
    // using the folder while it is removed.
    ~AudioDevice() override
    {
        for (QProcess* process : {&player, &recorder, &server}) {
            process->kill();
            process->waitForFinished();
        }
    }

    // Points the program at the test's socket and moves its home and runtime folders, so it finds
    // neither the user's sound server nor their settings.
    void start(QProcess& process, const QString& program, const QStringList& arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"PULSE_SERVER"_s, u"unix:"_s + socket);
        for (const QString& name : {u"HOME"_s, u"XDG_RUNTIME_DIR"_s})
            environment.insert(name, folder.path());
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
    }

    void startPlayer() { start(player, TestProcess::BuildPath(u"tests/sound_test_player"_s), {GetParam()}); }

    // Closing its input is the player's signal to stop; a crash and a non-zero exit code are told
    // apart.
    void expectPlayerEndsCleanly()
    {
        player.closeWriteChannel();
        ASSERT_TRUE(player.waitForFinished(PATIENCE_MS));
        EXPECT_EQ(player.exitStatus(), QProcess::NormalExit) << player.readAllStandardError().toStdString();
        EXPECT_EQ(player.exitCode(), 0);
    }

    // Must come before the socket path, which is made from it.
    QTemporaryDir folder;
    QString socket = folder.filePath(u"socket"_s);
    QProcess server;
    QProcess recorder;
    QProcess player;
};

// The socket's path is set but nothing listens there.
TEST_P(AudioDevice, WithNoneTheGameCarriesOn)
{
    startPlayer();
    expectPlayerEndsCleanly();
}

TEST_P(AudioDevice, OnANullSinkItIsHeard)
{
    start(server, u"pulseaudio"_s,
          {u"-n"_s, u"--exit-idle-time=-1"_s, u"--use-pid-file=no"_s,
           u"--load=module-null-sink sink_name=speakers norewinds=1"_s,
           u"--load=module-native-protocol-unix auth-anonymous=1 socket="_s + socket});
    // Covers both the server's start and the listening further down.
    const QDeadlineTimer deadline(PATIENCE_MS);
    while (!QFile::exists(socket) && !deadline.hasExpired())
        QThread::msleep(10);
    start(recorder, u"parec"_s, {u"--device=speakers.monitor"_s, u"--format=float32ne"_s, u"--latency-msec=50"_s});
    // Recording must be running before the player starts, or a short effect could be over unheard.
    ASSERT_TRUE(recorder.waitForReadyRead(PATIENCE_MS)) << server.readAllStandardError().toStdString();
    QByteArray heard = recorder.readAll();
    // Silence first proves that what is heard later comes from the player.
    ASSERT_EQ(peak(asSamples(heard)), 0);

    startPlayer();
    // Measures the whole recording again each time, so a float split between two reads is
    // completed by the next. It stops at the first loud sample, without waiting for the sound to
    // end.
    while (peak(asSamples(heard)) < 0.1f && !deadline.hasExpired() && recorder.waitForReadyRead(PATIENCE_MS))
        heard += recorder.readAll();
    EXPECT_GE(peak(asSamples(heard)), 0.1f) << player.readAllStandardError().toStdString();
    expectPlayerEndsCleanly();
}

// Runs both tests with a short effect and with looping music.
INSTANTIATE_TEST_SUITE_P(, AudioDevice, testing::Values(u"Sounds/Correct.wav"_s, u"Music/Menu.ogg"_s));

} // namespace
