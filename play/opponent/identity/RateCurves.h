/// How well someone of a given rate knows and writes the kanji of a grade. `spread` is the individual's departure from
/// the curve, a factor near 1. Ratios are percentages.
#pragma once

#include "core/Enums.h"

class RateCurves {
public:
    RateCurves(int rate, Grade grade);

    /// `temper` is from -1 to 1. It matters most at middling rates, where people differ most.
    float Speed(float temper) const;
    int CorrectLetterRatio(float spread) const;
    int CorrectKakuOrderRatio(float spread) const;
    int UnknownLetterRatio(float spread, bool isQuizMode) const;
    float InitialWaitTime(float spread) const;

private:
    float rate;
    Grade grade;
};
