/*
 * Runs each clip as one linear tween under a fixed name, so a new clip replaces the old one. The
 * play methods differ only in the presence they end at. `changed` announces the clip and its
 * state, `advanced` the values that move every frame.
 */
#include "engine/scene/ClipPlayer.h"

#include "engine/Vec2.h"

ClipPlayer::ClipPlayer(QObject* parent, float presence) : SceneObject(parent), presence(presence) {}

void ClipPlayer::Play(const QString& name, float seconds, Handler onEnd)
{
    playTo(presence, name, seconds, std::move(onEnd));
}

void ClipPlayer::PlayIn(const QString& name, float seconds, Handler onEnd)
{
    playTo(1, name, seconds, std::move(onEnd));
}

void ClipPlayer::PlayOut(const QString& name, float seconds, Handler onEnd)
{
    playTo(0, name, seconds, std::move(onEnd));
}

void ClipPlayer::Pose(const QString& name, float endPresence)
{
    // A tween left running would overwrite the pose in the next frame.
    CancelAllInvokes();
    clip = name;
    isPlaying = false;
    progress = 1;
    presence = endPresence;
    emit changed();
    emit advanced();
}

void ClipPlayer::playTo(float endPresence, const QString& name, float seconds, Handler onEnd)
{
    clip = name;
    isPlaying = true;
    progress = 0;
    Tween(
        u"clip"_s, seconds, Easing::Linear,
        [this, endPresence, startPresence = presence](float t) {
            progress = t;
            presence = t < 1 ? Lerp(startPresence, endPresence, SmoothStep(t)) : endPresence;
            emit advanced();
        },
        [this, onEnd = std::move(onEnd)] {
            // Cleared before the handler runs, because the handler may start another clip, which
            // must stay marked as playing.
            Set(isPlaying, false);
            RunHandler(onEnd);
        });
    emit changed();
    emit advanced();
}
