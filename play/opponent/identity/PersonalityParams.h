/// What sets one computer player apart from another. Ratios held as whole numbers are percentages.
#pragma once

#include "play/opponent/identity/BdAvatar.h"

enum class EmoteReaction { PROACTIVE, REACTIVE, NEVER };

struct PersonalityParams {
    QString Name;
    float BaseScale = 1; ///< The size of its letters.
    float Accuracy = 1;  ///< At 1 the pen follows the model exactly.
    float Speed = 1;
    float InitialWaitTimeBase = 1;   ///< Seconds of thought before a letter.
    int CorrectLetterRatio = 100;    ///< That it tries the right kanji first.
    int CorrectKakuOrderRatio = 100; ///< That it starts a component with the right kaku.
    int UnknownLetterRatio = 0;
    int HaneSkippingRatio = 0;    ///< That it leaves out a kaku's hook.
    int ProbingRatio = 0;         ///< That it feels its way through an unknown letter by trial and error.
    float HaneExpansionRatio = 1; ///< The length of its hooks.
    ::EmoteReaction EmoteReaction = ::EmoteReaction::NEVER;
    float MinEmoteEmissionInterval = 0;
    QString PenType;
    QString PaperType;
    QString Gender; ///< "b", "g", or "n" when not stated.
    BdAvatar Avatar;
    float MaxRemainTimeAfterBattle = 0;
};
