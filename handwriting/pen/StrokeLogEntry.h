/// One stroke as a hand wrote it: timed points in model units, relative to the model stroke's head.
/// As a line of text: `十:1:tate:2400:0.000,0,0|0.250,0,-1000|0.600,0,-2400`.
#pragma once

#include "engine/Vec2.h"

#include <QString>

#include <vector>

struct StrokeLogPoint {
    Vec2 GetVector2Pos() const { return {static_cast<float>(X), static_cast<float>(Y)}; }

    float Time = 0; ///< Seconds since the stroke began.
    int X = 0;
    int Y = 0;
};

struct StrokeLogSample {
    Vec2 Position;
    bool HasReachedEnd = false;
};

struct StrokeLogEntry {
    /// Keeps only points well apart from the last one kept; a forced point just has to differ from it.
    void AddPoint(float elapsedTime, Vec2 localPos, bool isForced);
    /// Makes the stroke last `drawTime`.
    void ScaleTime(float drawTime);

    // These need a point. `letterScale` turns model units into world units.
    float GetStrokeDrawTime() const { return Points.back().Time; }
    Vec2 GetHeadPos(Vec2 letterScale) const;
    Vec2 GetTailPos(Vec2 letterScale) const;
    StrokeLogSample GetInterpolatedPos(float elapsedTime, Vec2 letterScale) const;
    /// The straight distance from the head at that time, as a share of the tail's.
    float GetRelativePos(float elapsedTime, Vec2 letterScale) const;
    /// Whether it can stand in for a model stroke of this length (along its path) and direction.
    bool IsStrokeCompatible(float pathLength, float averageAngle) const;

    QString ToString() const;

    QString Letter;
    int StrokeIndex = 0;
    QString StrokeName; ///< The model stroke's category.
    float StrokeLength = 0;
    std::vector<StrokeLogPoint> Points;
};
