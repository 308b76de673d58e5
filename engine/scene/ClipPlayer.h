/// Plays one named clip at a time ("Appear", "Shake") and reports its end. It keeps only the time; a view binds its
/// looks to `Clip`, `Progress` and `Presence`. So a clip ends, and the game goes on, whether or not anything shows it.
#pragma once

#include "engine/scene/SceneObject.h"

class ClipPlayer : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Clip READ Clip NOTIFY changed)
    Q_PROPERTY(bool IsPlaying READ IsPlaying NOTIFY changed)
    Q_PROPERTY(float Progress READ Progress NOTIFY advanced)
    Q_PROPERTY(float Presence READ Presence NOTIFY advanced)

public:
    explicit ClipPlayer(QObject* parent, float presence = 0);

    /// Replaces the running clip, whose end is then never reported.
    void Play(const QString& clip, float seconds, Handler onEnd = {});
    /// The same, easing `Presence` from where it is to 1, or to 0.
    void PlayIn(const QString& clip, float seconds, Handler onEnd = {});
    void PlayOut(const QString& clip, float seconds, Handler onEnd = {});
    /// Jumps to the end of a clip.
    void Pose(const QString& clip, float presence);

    /// The clip that is playing or played last.
    const QString& Clip() const { return clip; }
    bool IsPlaying() const { return isPlaying; }
    /// 0 to 1, evenly, through the clip.
    float Progress() const { return progress; }
    /// How far the thing has appeared: 0 gone, 1 there.
    float Presence() const { return presence; }

signals:
    void advanced();

private:
    void playTo(float endPresence, const QString& name, float seconds, Handler onEnd);

    QString clip;
    bool isPlaying = false;
    float progress = 0;
    float presence;
};
