/// The plane geometry that judging rests on. Angles are degrees, counterclockwise from +x.
#pragma once

#include "engine/Vec2.h"

#include <optional>
#include <span>

struct LineSegment {
    Vec2 From;
    Vec2 To;
};

/// A point on a stroke, and how far along the stroke it lies (0 head, 1 tail).
struct NearestPoint {
    Vec2 Position;
    float PosRatio = 0;
};

/// A point on the step from point `Step` of a polyline to the next.
struct PolylinePoint {
    Vec2 Position;
    int Step = 0;
};

constexpr float SqrDistance(Vec2 a, Vec2 b)
{
    return (a - b).SquaredLength();
}

constexpr Vec2 ScalePerAxis(Vec2 vector, Vec2 scale)
{
    return {vector.x * scale.x, vector.y * scale.y};
}

Vec2 NearestPointOnSegment(LineSegment segment, Vec2 point);
/// The first of the nearest points of a polyline that is not empty.
PolylinePoint NearestPointOnPolyline(std::span<const Vec2> line, Vec2 point);
float GetTotalLength(std::span<const Vec2> line);

/// Pushes each end to `ratio` times its distance from the other end.
LineSegment ExpandLineSegment(LineSegment segment, float ratio);
/// Where two segments meet, ends included. Parallel segments never do.
std::optional<Vec2> CalcIntersection(LineSegment a, LineSegment b);
/// Where the line through `b` crosses the line through `a`: 0 at `a.From`, 1 at `a.To`.
std::optional<float> CalcRelIntersection(LineSegment a, LineSegment b);
/// The same for the vertical through `point`, and 0 when `line` is vertical too.
float RelativePosBelow(LineSegment line, Vec2 point);

Vec2 RotateVector2(Vec2 vector, float degrees);
float Vector2ToAngle(Vec2 vector);
/// The difference of two directions, 0 to 180.
float FoldedAngleDifference(float a, float b);
