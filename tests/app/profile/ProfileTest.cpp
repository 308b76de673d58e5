/*
 * Checks that a player's saved data survives kills, damage and a file that cannot be written, and
 * that the command line answers without a display. The kill test starts this same test program
 * again as a child process, which plays on the shared profile folder and reports its progress on
 * standard error. The other tests of saved data compare the database file byte by byte between a
 * shutdown and the next start.
 */
#include "core/settings/SettingManager.h"
#include "tests/harness/GameTest.h"

#include <QProcess>
#include <QThread>

namespace {

using SavedData = GameTest;

// The environment variable through which the killing test tells its child which profile to play
// on.
constexpr char VICTIM_PROFILE[] = "TESSARO_VICTIM_PROFILE";

// A file that cannot be opened reads as empty.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Not a test, but the game that the next one kills: each frame it earns a coin, notes the total under a second key,
/// and then prints the total, which is by then committed.
TEST_F(SavedData, DISABLED_Victim)
{
    Options.Engine.ProfileFolder = qEnvironmentVariable(VICTIM_PROFILE);
    // Printed before the boot, so that a kill can be aimed at the start itself.
    std::fputs("starting\n", stderr);
    Boot();
    SettingManager& settings = SettingManager::Instance();
    // Never ends by itself: the parent kills the process.
    for (;;) {
        settings.AddCoins(1);
        Preferences::Instance().SetInt(u"TWIN"_s, settings.GetNumCoins());
        Step();
        std::fprintf(stderr, "coins %d\n", settings.GetNumCoins());
    }
}

TEST_F(SavedData, SurvivesAHundredKills)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(VICTIM_PROFILE), ProfileFolder.path());
    // If this run is split into shards, a child that inherited these variables might leave the
    // victim to another shard and run nothing.
    environment.remove(u"GTEST_TOTAL_SHARDS"_s);
    environment.remove(u"GTEST_SHARD_INDEX"_s);
    RandomSource random(7);
    // The highest total that any victim has printed so far. Nothing saved may fall below it.
    int confirmed = 0;

    for (int kill = 0; kill < 100; ++kill) {
        QProcess victim;
        victim.setProcessEnvironment(environment);
        victim.setReadChannel(QProcess::StandardError);
        victim.start(QCoreApplication::applicationFilePath(),
                     {u"--gtest_also_run_disabled_tests"_s, u"--gtest_filter=*Victim"_s});
        // Every fourth dies while it starts, the first ones while the store is still being made.
        const QByteArray cue = kill % 4 == 0 ? "starting" : "coins";
        QByteArray said;
        // Ends when the cue arrives, when the child dies, or after a minute of silence.
        while (!said.contains(cue) && victim.waitForReadyRead(60'000))
            said += victim.readAll();
        ASSERT_TRUE(said.contains(cue)) << "did not start after " << kill << " kills: " << said.toStdString();
        // Up to 20 milliseconds, so that the kills fall at different points of a frame.
        QThread::usleep(random.Range(0, 20'000));
        victim.kill();
        victim.waitForFinished();
        // The kill may cut the last line short, but "coins 12" left of "coins 123" only gives a
        // smaller number, which `max` ignores.
        for (const QByteArray& line : (said + victim.readAll()).split('\n')) {
            if (line.startsWith("coins "))
                confirmed = std::max(confirmed, line.mid(6).toInt());
        }

        // Looked at in a copy, so that the next victim has to recover by itself.
        const QTemporaryDir copy;
        // The pattern also takes the files that SQLite keeps beside the database, which may hold
        // committed changes.
        for (const QFileInfo& file : QDir(ProfileFolder.path()).entryInfoList({u"preferences.*"_s}))
            QFile::copy(file.filePath(), copy.filePath(file.fileName()));
        const Preferences saved(copy.filePath(u"preferences.sqlite"_s));
        ASSERT_EQ(saved.GetProblem(), Preferences::Problem::None) << "kill " << kill;
        // The saved total may be ahead of the printed one, as a kill can fall between the commit
        // and the print.
        ASSERT_GE(saved.GetInt(u"TWIN"_s), confirmed) << "kill " << kill;
    }
    Boot();
    // 75 of the 100 victims are killed only after printing a total, and each of them has earned at
    // least one coin.
    EXPECT_GE(confirmed, 75);
    // The two values are set in the same frame, so a difference would mean that a kill had saved
    // one without the other.
    EXPECT_EQ(SettingManager::Instance().GetNumCoins(), Preferences::Instance().GetInt(u"TWIN"_s));
}

TEST_F(SavedData, ADamagedFileIsKeptAndThePlayerIsTold)
{
    const QString path = ProfileFolder.filePath(u"preferences.sqlite"_s);
    Boot();
    Shutdown();
    const QByteArray sound = contentsOf(path);

    int number = 0;
    // The first is no database at all. The second keeps its size and its first 4096 bytes, with
    // the SQLite header, so the damage shows only further in.
    for (const QByteArray& damaged : {QByteArray(3000, 'x'), sound.left(4096) + QByteArray(sound.size() - 4096, 'x')}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();

        Boot();
        EXPECT_TRUE(TextOf(u"confirmMessage"_s).contains(u"could not be read"));
        Shutdown();
        // Each damaged file gets the next number, and its bytes must be kept exactly.
        EXPECT_EQ(contentsOf(path + u".damaged-%1"_s.arg(++number)), damaged);
    }
}

TEST_F(SavedData, AReadOnlyProfileIsPlayedButNeverWritten)
{
    Prepare = [] { SettingManager::Instance().AddCoins(70); };
    Boot();
    Shutdown();
    const QString path = ProfileFolder.filePath(u"preferences.sqlite"_s);
    const QByteArray before = contentsOf(path);
    QFile::setPermissions(path, QFile::ReadOwner);

    Boot();
    EXPECT_TRUE(TextOf(u"confirmMessage"_s).contains(u"cannot be saved"));
    // The folder's name stands for the whole path, which the message must not reveal.
    EXPECT_FALSE(TextOf(u"confirmMessage"_s).contains(QDir(ProfileFolder.path()).dirName()))
        << "a path of the machine is shown";
    SettingManager::Instance().AddCoins(1);
    // The 70 saved coins and the new one: play goes on in memory while the file stays as it was.
    EXPECT_EQ(SettingManager::Instance().GetNumCoins(), 71);
    Shutdown();
    EXPECT_EQ(contentsOf(path), before);
}

TEST(CommandLine, AnswersWithoutADisplay)
{
    const std::tuple<QStringList, int, QByteArray> cases[] = {
        {{u"--help"_s}, 0, "--profile DIR"},
        {{u"--version"_s}, 0, "Tessaro 1."},
        {{u"--nonsense"_s}, 2, "--help"},
        {{u"--size"_s, u"big"_s}, 2, "540x960"},
        {{}, 1, "no display"},
    };
    for (const auto& [arguments, exitCode, says] : cases) {
        QProcess game;
        // Starts out empty, so the game inherits no display from the machine that runs the test.
        QProcessEnvironment bare;
        bare.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        game.setProcessEnvironment(bare);
        // Merged, so that a case need not say on which channel its text appears.
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start(TestProcess::BuildPath(u"bin/tessaro"_s), arguments);
        ASSERT_TRUE(game.waitForFinished());
        EXPECT_EQ(game.exitCode(), exitCode) << says.toStdString();
        EXPECT_THAT(game.readAll().toStdString(), testing::HasSubstr(says.toStdString()));
    }
}

} // namespace
