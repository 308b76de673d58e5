/*
 * Maps a rate to speed, ratios and waiting time with exponential and logistic curves, with limits
 * that keep weak players from becoming hopeless. The constructor caps the grade so that it can
 * index the coefficient tables.
 */
#include "play/opponent/identity/RateCurves.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// By grade, from the easiest to `Grade::Two`.
constexpr std::array WRONG_LETTER_COEFS{1.00f, 1.22f, 1.44f, 1.67f, 1.89f, 2.11f, 2.33f, 2.56f, 2.78f, 3.00f};
constexpr std::array UNKNOWN_LETTER_COEFS{1.00f, 1.11f, 1.22f, 1.33f, 1.44f, 1.56f, 1.67f, 1.78f, 1.89f, 2.00f};

// Drops the fraction: a share of 0.333 becomes 33.
int toPercent(float share)
{
    return static_cast<int>(100 * share);
}

} // namespace

// A player's own course has no grade, and counts as the hardest.
RateCurves::RateCurves(int rate, Grade grade) : rate(static_cast<float>(rate)), grade(std::min(grade, Grade::Two)) {}

float RateCurves::Speed(float temper) const
{
    const float lead = rate - 1610;
    // At 1610 the curve is at its midpoint, 3.2, and temper moves it by up to 0.4 either way; far
    // from there temper hardly counts.
    return 6.2f / (std::exp(-lead / 130) + 1) + 0.1f + 0.4f * std::exp(-lead * lead / 80000) * temper;
}

int RateCurves::CorrectLetterRatio(float spread) const
{
    // At rate 1600 and spread 1 the wrong share is 0.8 / 7.39, about 0.11, in the easiest grade,
    // which gives 89 percent; the hardest grade gives 67.
    const float wrong = spread * 0.8f * WRONG_LETTER_COEFS[static_cast<int>(grade)] / std::exp((rate - 900) / 350);
    return toPercent(std::max(0.333f, 1 - wrong));
}

int RateCurves::CorrectKakuOrderRatio(float spread) const
{
    return toPercent(std::max(0.53f, 1 - spread * 0.5f / std::exp((rate - 900) / 200)));
}

int RateCurves::UnknownLetterRatio(float spread, bool isQuizMode) const
{
    const float unknown = spread * 18 * UNKNOWN_LETTER_COEFS[static_cast<int>(grade)] / std::exp((rate - 300) / 250);
    // At rate 1800 in the easiest grade this gives 4 percent, or 17 in quiz mode.
    return toPercent(std::min(0.83f, unknown * (isQuizMode ? 4.0f : 1.0f)));
}

float RateCurves::InitialWaitTime(float spread) const
{
    // A larger spread shortens the wait. At spread 1 it is about 4.0 s for rate 1200 and 1.2 s for
    // 1600.
    return 7.78f - spread * 7.5f / (std::exp((1200 - rate) / 200) + 1);
}
