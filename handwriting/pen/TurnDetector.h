/// Notices the moment when the pen leaves one model segment for the next without being lifted: by a sharp corner,
/// by a round one, or by heading more like the next segment than like this one.
#pragma once

#include "handwriting/judge/StrokePathChecker.h"

class TurnDetector {
public:
    /// Forgets the pen's path up to `sample`.
    void Restart(Vec2 sample) { samples.assign(1, sample); }
    /// False for a sample too close to the last one to tell a direction; it is dropped.
    bool Add(Vec2 sample);
    bool HasTurnedOutOf(const StrokePathChecker& stroke) const;

private:
    bool isSharpTurn(bool isSensitive) const;
    bool isRoundTurn(bool isSensitive) const;
    bool isNextStrokeAngleCloser(const StrokePathChecker& stroke) const;
    float direction(int steps, int stepsAgo = 0) const;

    std::vector<Vec2> samples;
};
