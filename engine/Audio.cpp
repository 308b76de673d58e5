#include "engine/Audio.h"

#include "engine/Log.h"
#include "engine/MusicLoop.h"
#include "engine/storage/Resources.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>

namespace {
/// Long enough to ride out a slow frame, short enough for a change of volume to be prompt.
constexpr qint64 MUSIC_BUFFER_MICROSECONDS = 300'000;
constexpr int MUSIC_FEED_MILLISECONDS = 30;

/// Qt 6.4's sink handles events while it is destroyed, which must neither feed it nor run a frame inside the caller.
void retire(std::unique_ptr<QAudioSink>& sink, QObject& owner)
{
    if (!sink)
        return;
    delete sink->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    sink->stop();
    sink->setParent(&owner);
    sink.release()->deleteLater();
}
} // namespace

Audio::Audio(bool useDevice) : useDevice(useDevice) {}

Audio::~Audio()
{
    if (!loop && effects.isEmpty())
        return;
    retire(sink, *this);
    qDeleteAll(effects);
    // At exit Qt 6.4 drops its link to the sound server while another thread may still be reading the answers to the
    // streams' closing, which can crash. Let them arrive first.
    QThread::msleep(100);
}

bool Audio::hasDevice() const
{
    return useDevice && !QMediaDevices::defaultAudioOutput().isNull();
}

void Audio::PlayEffect(const QString& path)
{
    emit effectPlayed(path);
    if (!hasDevice())
        return;
    QSoundEffect*& effect = effects[path];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(Resources::Url(path));
    }
    effect->setVolume(effectVolume);
    effect->play();
}

void Audio::PlayMusic(const QString& path)
{
    music = path;
    emit musicStarted(path);
    // Waking the sound system takes a while: let the frame that asked for music be drawn first.
    QMetaObject::invokeMethod(this, &Audio::syncMusic, Qt::QueuedConnection);
}

void Audio::StopMusic()
{
    music.clear();
    retire(sink, *this);
}

void Audio::SetMusicVolume(float volume)
{
    musicVolume = volume;
    if (sink)
        sink->setVolume(volume);
}

void Audio::syncMusic()
{
    if (music.isEmpty() || !hasDevice())
        return;
    retire(sink, *this);
    loop = std::make_unique<MusicLoop>(Resources::FilePath(music));
    if (!loop->isOpen()) {
        Log::Error(u"Cannot play "_s + music);
        return;
    }
    sink = std::make_unique<QAudioSink>(loop->Format());
    sink->setBufferSize(loop->Format().bytesForDuration(MUSIC_BUFFER_MICROSECONDS));
    sink->setVolume(musicVolume);
    // We feed the sink ourselves: left to pull, Qt 6.4's takes less than it plays and runs dry every few seconds.
    QIODevice* speaker = sink->start();
    if (!speaker)
        return;
    auto* feeder = new QTimer(sink.get());
    feeder->callOnTimeout(speaker, [this, speaker] { speaker->write(loop->read(sink->bytesFree())); });
    feeder->start(MUSIC_FEED_MILLISECONDS);
}
