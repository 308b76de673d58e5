/// Plays the one-shot sounds, obeying the player's sound switch and volume.
#pragma once

#include "engine/Service.h"

#include <QString>

/// Each plays "Sounds/<member name>.wav".
enum class SoundEffect {
    None,
    Selected,
    Switched,
    Swoosh,
    Missed,
    Twinkle,
    Correct,
    CorrectShort,
    CorrectOpponent,
    CorrectShortOpponent,
    Click1,
    Click2,
    Click3,
    ClickSmall,
    ClickBig,
    Draw1,
    Draw2,
    Drum,
    DrumEnding,
    Achieve1,
    Achieve2,
    Lost,
    Attach,
};

class SoundEffectManager : public Service<SoundEffectManager> {
public:
    void PlaySoundEffect(SoundEffect effect) const;

    /// The effect with that member name, as QML gives it; `None` for an empty or unknown name.
    static SoundEffect FromName(const QString& name);
    static QString ToName(SoundEffect effect);
};
