/// Which emotes the computer feels like sending, and when. Nothing means that it keeps quiet.
#pragma once

#include "play/opponent/identity/PersonalityParams.h"

#include <optional>
#include <vector>

/// A few taps on the same button.
struct EmoteBurst {
    EmoteType Type = EmoteType::Smile;
    /// Seconds from now.
    std::vector<float> Delays;
};

namespace BdEmotes {

std::optional<EmoteBurst> Reply(EmoteReaction reaction, EmoteType received);
std::optional<EmoteBurst> BetweenQuestions(EmoteReaction reaction, bool isLosing);
/// It does not know the letter, and will stare at it for `thinkingTime`.
std::optional<EmoteBurst> WhenStumped(EmoteReaction reaction, float thinkingTime);

} // namespace BdEmotes
