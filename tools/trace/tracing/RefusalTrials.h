/// The wrong strokes by which the judge is measured, each tried on the kakus of a class of length, so that the tracer
/// and the synthetic writers give the same figures.
#pragma once

#include "tools/trace/tracing/LetterTracer.h"

#include <array>
#include <functional>
#include <limits>

// From head to tail, in frame widths. The judge lets a kaku shorter than the first stop a fifth of the way; turned
// about its head, one shorter than the second can stay within its gates, which are no narrower than a long kaku's.
constexpr float SHORT_KAKU = 0.19f;
constexpr float LONG_KAKU = 0.37f;

struct RefusalTrial {
    const char* Name;
    StrokeAlteration Alteration;
    float MinLength = 0;
    float MaxLength = std::numeric_limits<float>::infinity();

    bool Applies(float length) const { return length >= MinLength && length < MaxLength; }
};

constexpr std::array<RefusalTrial, 7> REFUSAL_TRIALS{{
    {"reversed", {StrokeAlteration::Kind::Reverse}},
    {"stopped at 15%, long", {StrokeAlteration::Kind::Stop, 0.15f}, LONG_KAKU},
    {"stopped at a third, 0.19 or more", {StrokeAlteration::Kind::Stop, 1.0f / 3}, SHORT_KAKU},
    {"stopped at 45%, long", {StrokeAlteration::Kind::Stop, 0.45f}, LONG_KAKU},
    {"stopped at 45%, 0.19 to 0.37", {StrokeAlteration::Kind::Stop, 0.45f}, SHORT_KAKU, LONG_KAKU},
    {"turned by 45 degrees both ways, long", {StrokeAlteration::Kind::Turn, 45}, LONG_KAKU},
    {"the next stroke instead", {StrokeAlteration::Kind::Swap}},
}};

/// Writes the letter as it stands, then each kaku that was taken wrongly, in every way of `trials` that applies to
/// its model's length: `counted(trial, kaku, isRefused)` hears of each. Gives the numbers of the kakus refused as
/// written, which are not tried, since refusing them written wrongly would prove nothing.
std::vector<int> TryWrongStrokes(LetterTracer& tracer, std::span<const PenStroke> strokes,
                                 std::span<const PenStroke> model, std::span<const RefusalTrial> trials,
                                 const std::function<void(size_t trial, size_t kaku, bool isRefused)>& counted);
