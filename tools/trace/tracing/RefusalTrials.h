/// The wrong strokes by which the judge is measured, each tried on the kakus of a class of length, so that the tracer
/// and the synthetic writers give the same figures.
#pragma once

#include "tools/trace/tracing/LetterTracer.h"

#include <array>
#include <functional>
#include <limits>

// From head to tail, in frame widths. The judge lets a kaku shorter than the first, about its `SHORT_STROKE_LENGTH`,
// stop a fifth of the way. The second is a frame's measure of a long kaku, kept beside the judge's own class: a kaku
// of 0.37 to 0.46 frame widths is middling to the judge, which asks only half of it.
constexpr float SHORT_KAKU = 0.19f;
constexpr float LONG_KAKU = 0.37f;

struct RefusalTrial {
    const char* Name;
    StrokeAlteration Alteration;
    /// Of the model's line in the frame, hooks and all.
    float MinLength = 0;
    float MaxLength = std::numeric_limits<float>::infinity();
    /// Only kakus that the judge itself classes as long: over `LONG_STROKE_LENGTH` in the model, closing hooks left
    /// out, whatever their length in the frame.
    bool IsJudgedLong = false;

    bool Applies(const KakuLength& length) const
    {
        return (!IsJudgedLong || length.ModelUnits > LONG_STROKE_LENGTH) && length.FrameWidths >= MinLength &&
               length.FrameWidths < MaxLength;
    }
};

constexpr float ANY_LENGTH = std::numeric_limits<float>::infinity();

constexpr std::array<RefusalTrial, 9> REFUSAL_TRIALS{{
    {"reversed", {StrokeAlteration::Kind::Reverse}},
    {"stopped at 15%, long by the judge", {StrokeAlteration::Kind::Stop, 0.15f}, 0, ANY_LENGTH, true},
    {"stopped at a third, 0.19 or more", {StrokeAlteration::Kind::Stop, 1.0f / 3}, SHORT_KAKU},
    {"stopped at 45%, long by the judge", {StrokeAlteration::Kind::Stop, 0.45f}, 0, ANY_LENGTH, true},
    {"stopped at 45%, 0.37 or more", {StrokeAlteration::Kind::Stop, 0.45f}, LONG_KAKU},
    {"stopped at 45%, 0.19 to 0.37", {StrokeAlteration::Kind::Stop, 0.45f}, SHORT_KAKU, LONG_KAKU},
    {"turned by 45 degrees both ways, long by the judge", {StrokeAlteration::Kind::Turn, 45}, 0, ANY_LENGTH, true},
    {"turned by 45 degrees both ways, 0.37 or more", {StrokeAlteration::Kind::Turn, 45}, LONG_KAKU},
    {"the next stroke instead", {StrokeAlteration::Kind::Swap}},
}};

/// Writes the letter as it stands, then each kaku that was taken wrongly, in every way of `trials` that applies to
/// its model's length: `counted(trial, kaku, isRefused)` hears of each. Gives the numbers of the kakus refused as
/// written, which are not tried, since refusing them written wrongly would prove nothing.
std::vector<int> TryWrongStrokes(LetterTracer& tracer, std::span<const PenStroke> strokes,
                                 std::span<const RefusalTrial> trials,
                                 const std::function<void(size_t trial, size_t kaku, bool isRefused)>& counted);
