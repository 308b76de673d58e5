#include "engine/Audio.h"

#include "engine/storage/Resources.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>

Audio::Audio(bool useDevice) : useDevice(useDevice) {}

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
    if (player)
        player->stop();
}

void Audio::SetMusicVolume(float volume)
{
    musicVolume = volume;
    if (player)
        player->audioOutput()->setVolume(volume);
}

void Audio::syncMusic()
{
    if (music.isEmpty() || !hasDevice())
        return;
    if (!player) {
        player = new QMediaPlayer(this);
        player->setAudioOutput(new QAudioOutput(player));
        player->setLoops(QMediaPlayer::Infinite);
    }
    player->stop();
    player->audioOutput()->setVolume(musicVolume);
    player->setSource(Resources::Url(music));
    player->play();
}
