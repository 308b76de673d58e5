/// Plays effects and one looping piece of music. With no sound device everything is safe and silent, and nothing
/// ever waits for a sound to end.
#pragma once

#include "engine/Service.h"

#include <QHash>
#include <QObject>
#include <memory>

class MusicLoop;
class QAudioSink;
class QSoundEffect;

class Audio : public QObject, public Service<Audio> {
    Q_OBJECT

public:
    /// Without `useDevice` the sound system is never touched.
    explicit Audio(bool useDevice);
    ~Audio() override;

    /// Plays a WAV resource ("Sounds/Correct.wav") over whatever is playing.
    void PlayEffect(const QString& path);
    void SetEffectVolume(float volume) { effectVolume = volume; }
    float EffectVolume() const { return effectVolume; }

    /// Loops an Ogg resource from its start.
    void PlayMusic(const QString& path);
    void StopMusic();
    void SetMusicVolume(float volume);
    float MusicVolume() const { return musicVolume; }
    /// The path of the piece that is playing, or "".
    QString Music() const { return music; }

signals:
    void effectPlayed(const QString& path);
    void musicStarted(const QString& path);

private:
    bool hasDevice() const;
    void syncMusic();

    bool useDevice;
    float effectVolume = 1;
    float musicVolume = 0;
    QString music;
    QHash<QString, QSoundEffect*> effects;
    std::unique_ptr<MusicLoop> loop;
    std::unique_ptr<QAudioSink> sink;
};
