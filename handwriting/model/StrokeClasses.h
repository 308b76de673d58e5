/// What kind of stroke a template is, told from its name and its shape. The classes decide how much of a stroke
/// must be written, which turns end it and which strokes it may be related to.
#pragma once

#include "engine/Vec2.h"

#include <QString>

#include <span>

/// The classes of a stroke by its length from head to tail, in model units: shorter than the first is short, longer
/// than the second long, and the rest middling.
constexpr float SHORT_STROKE_LENGTH = 1600;
constexpr float LONG_STROKE_LENGTH = 4000;

/// The share of a stroke, counted from its tail, that the pen has to reach; by the stroke's length.
struct GoalGateRatios {
    float Short = 0.8f;
    float Default = 0.5f;
    float Long = 0.4f;
};

struct StrokeClasses {
    bool IsStrokeHane = false;  ///< A hook.
    bool IsStrokeHarai = false; ///< A sweep.
    bool IsStrokeTen = false;   ///< A dot.
    bool IsStrokeYoko = false;  ///< A horizontal.
    bool IsStrokeTate = false;  ///< A vertical.
    bool IsStrokeNanameLeft = false;
    bool IsStrokeShortNanameLeft = false;
    bool IsStrokeNanameRight = false;
    bool IsStrokeNanameRightUp = false;
    bool IsStrokeSonota = false; ///< None of the above, mostly a bent stroke.
    bool IsStrokeLShaped = false;
    bool IsStrokeLeftArc = false;
    bool IsStrokeRightArc = false;
    /// The stroke itself bends, so a round turn of the pen does not end it.
    bool IsRoundTurnSuppressed = false;
    GoalGateRatios GoalRatios;
};

/// The fewest centre points that a template may have.
constexpr int MIN_CENTER_POINTS = 5;

StrokeClasses ClassifyStroke(const QString& name, std::span<const Vec2> center);

/// The directions of a centre line's first and last four steps, in degrees.
float AverageHeadAngle(std::span<const Vec2> center);
float AverageTailAngle(std::span<const Vec2> center);
