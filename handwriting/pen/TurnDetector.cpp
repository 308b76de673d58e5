/*
 * Judges from the pen's latest samples whether it has gone over into the next model segment.
 * Restart has to come before the first Add, which compares with the last sample. HasTurnedOutOf
 * then compares the directions of chords at the end of the path with each other or with the two
 * segments.
 */
#include "handwriting/pen/TurnDetector.h"

namespace {

constexpr float MOUSE_MOTION_THRESHOLD = 0.025f; ///< World units.

// Degrees. The sensitive ones hold before a hook, which is often only a flick.
constexpr float SHARP_TURN_ANGLE = 60;
constexpr float SENSITIVE_SHARP_TURN_ANGLE = 30;
constexpr float ROUND_TURN_ANGLE = 45;
constexpr float SENSITIVE_ROUND_TURN_ANGLE = 27;
constexpr float NEXT_STROKE_ANGLE = 40;

} // namespace

bool TurnDetector::Add(Vec2 sample)
{
    // Measured from the last sample kept, so tiny movements add up.
    if (Distance(sample, samples.back()) < MOUSE_MOTION_THRESHOLD)
        return false;
    samples.push_back(sample);
    return true;
}

bool TurnDetector::HasTurnedOutOf(const StrokePathChecker& stroke) const
{
    const bool isConnectable = stroke.CanBeConnectedToNextStroke();
    // Before the goal zone is reached, a bend counts as part of the stroke.
    if (!(isConnectable || stroke.IsConnectedToNextStroke()) || !stroke.HasReachedGoalZone())
        return false;
    if (isNextStrokeAngleCloser(stroke))
        return true;
    // Into a stroke that need not be joined, only a lasting change of direction counts.
    if (isConnectable)
        return false;
    const bool isSensitive = stroke.Next->IsStrokeHane;
    return isSharpTurn(isSensitive) || (!stroke.IsRoundTurnSuppressed && isRoundTurn(isSensitive));
}

bool TurnDetector::isSharpTurn(bool isSensitive) const
{
    // Three samples give two steps: the latest and the one before.
    return samples.size() >= 3 && FoldedAngleDifference(direction(1), direction(1, 1)) >
                                      (isSensitive ? SENSITIVE_SHARP_TURN_ANGLE : SHARP_TURN_ANGLE);
}

bool TurnDetector::isRoundTurn(bool isSensitive) const
{
    const int steps = isSensitive ? 2 : 3;
    // Compares the last few steps with as many before them, which catches bends too gradual for
    // isSharpTurn. With even steps turning 16 degrees each, chords of three steps differ by 48.
    return std::ssize(samples) > 2L * steps && FoldedAngleDifference(direction(steps), direction(steps, steps)) >
                                                   (isSensitive ? SENSITIVE_ROUND_TURN_ANGLE : ROUND_TURN_ANGLE);
}

bool TurnDetector::isNextStrokeAngleCloser(const StrokePathChecker& stroke) const
{
    // The longer chord needs ten samples instead of six and smooths out a brief flick.
    const int steps = stroke.CanBeConnectedToNextStroke() ? 6 : 2;
    if (std::ssize(samples) < steps + 4)
        return false;
    const float heading = direction(steps);
    const float offNext = FoldedAngleDifference(stroke.Next->GetAverageAngle(), heading);
    return offNext < NEXT_STROKE_ANGLE && offNext < FoldedAngleDifference(stroke.GetAverageAngle(), heading);
}

/// Of the chord over `steps` steps that ended `stepsAgo` steps ago.
float TurnDetector::direction(int steps, int stepsAgo) const
{
    // Callers check the number of samples first, as this unsigned subtraction would wrap around.
    const size_t end = samples.size() - 1 - stepsAgo;
    return Vector2ToAngle(samples[end] - samples[end - steps]);
}
