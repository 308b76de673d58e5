/// Checks whether the drawn letter keeps what makes the model look right: its relations, its hooks, the lengths of
/// its verticals, its size and place. Each item pays once per letter, even if the letter is erased and rewritten.
#pragma once

#include "handwriting/judge/BonusListener.h"
#include "handwriting/judge/LetterPathChecker.h"

/// Pays for the relations of the kaku under the cursor, which has just been accepted.
void EvaluateDrawnKaku(LetterPathChecker& letter, std::span<const DrawnSegment> drawn, BonusListener& listener);

/// Pays for a vertical, the segment under the cursor, that ends level with its length reference.
void EvaluateLength(LetterPathChecker& letter, std::span<const DrawnSegment> drawn, BonusListener& listener);

/// How a drawn letter lies against its model.
struct LetterLayout {
    Vec2 CenterOffset;
    float RelativeSize = 1;
};

/// The layout of a finished letter, if it is close enough to the model's to be rewarded.
std::optional<LetterLayout> EvaluateLetterScaleAndPosition(const LetterPathChecker& letter,
                                                           std::span<const DrawnSegment> drawn);
