/// The computer's whims are drawn in whole percent.
#pragma once

#include "engine/Random.h"

constexpr float FromPercent(int percent)
{
    return static_cast<float>(percent) / 100;
}

/// A factor of at least `min` and less than `max` percent.
inline float DrawPercent(int min, int max)
{
    return FromPercent(Random::Instance().Range(min, max));
}
