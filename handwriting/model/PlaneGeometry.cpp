#include "handwriting/model/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr float DEGREES_PER_RADIAN = 180 / std::numbers::pi_v<float>;
/// On the cross product of the two directions as they are, so very short segments never meet either.
constexpr float PARALLEL_THRESHOLD = 0.001f;

bool isWithinSegment(float share)
{
    return share >= 0 && share <= 1;
}

/// Give or take a margin far below any distance that the judge tells apart, so that a segment that ends on the
/// other is still found.
bool doBoxesOverlap(LineSegment a, LineSegment b)
{
    constexpr float MARGIN = 1e-3f;
    const auto overlap = [](float a1, float a2, float b1, float b2) {
        return std::max(std::min(a1, a2), std::min(b1, b2)) <= std::min(std::max(a1, a2), std::max(b1, b2)) + MARGIN;
    };
    return overlap(a.From.x, a.To.x, b.From.x, b.To.x) && overlap(a.From.y, a.To.y, b.From.y, b.To.y);
}

} // namespace

Vec2 NearestPointOnSegment(LineSegment segment, Vec2 point)
{
    const Vec2 along = segment.To - segment.From;
    const float sqrLength = Dot(along, along);
    if (sqrLength == 0)
        return segment.From;
    return segment.From + along * std::clamp(Dot(along, point - segment.From) / sqrLength, 0.0f, 1.0f);
}

PolylinePoint NearestPointOnPolyline(std::span<const Vec2> line, Vec2 point)
{
    PolylinePoint nearest{line.front(), 0};
    float least = std::numeric_limits<float>::max();
    for (int step = 0; step + 1 < std::ssize(line); ++step) {
        const Vec2 candidate = NearestPointOnSegment({line[step], line[step + 1]}, point);
        if (const float distance = SqrDistance(candidate, point); distance < least) {
            least = distance;
            nearest = {candidate, step};
        }
    }
    return nearest;
}

float GetTotalLength(std::span<const Vec2> line)
{
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i)
        length += Distance(line[i - 1], line[i]);
    return length;
}

LineSegment ExpandLineSegment(LineSegment segment, float ratio)
{
    const Vec2 reach = (segment.To - segment.From) * ratio;
    return {segment.To - reach, segment.From + reach};
}

std::optional<float> CalcRelIntersection(LineSegment a, LineSegment b)
{
    const Vec2 alongB = b.To - b.From;
    const float denominator = Cross(a.To - a.From, alongB);
    if (std::abs(denominator) <= PARALLEL_THRESHOLD)
        return std::nullopt;
    return Cross(b.From - a.From, alongB) / denominator;
}

std::optional<Vec2> CalcIntersection(LineSegment a, LineSegment b)
{
    // Most segments that are tested lie apart, as when every gate of a stroke is tested against every other and
    // against its outline; their boxes tell so at the cost of a few comparisons.
    if (!doBoxesOverlap(a, b))
        return std::nullopt;
    const std::optional<float> alongA = CalcRelIntersection(a, b);
    if (!alongA || !isWithinSegment(*alongA) || !isWithinSegment(CalcRelIntersection(b, a).value_or(-1)))
        return std::nullopt;
    return a.From + (a.To - a.From) * *alongA;
}

float RelativePosBelow(LineSegment line, Vec2 point)
{
    return CalcRelIntersection(line, {point, point + Vec2{0, 1}}).value_or(0);
}

Vec2 RotateVector2(Vec2 vector, float degrees)
{
    const float cosine = std::cos(degrees / DEGREES_PER_RADIAN);
    const float sine = std::sin(degrees / DEGREES_PER_RADIAN);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

float Vector2ToAngle(Vec2 vector)
{
    return std::atan2(vector.y, vector.x) * DEGREES_PER_RADIAN;
}

float FoldedAngleDifference(float a, float b)
{
    const float difference = std::abs(a - b);
    return difference > 180 ? 360 - difference : difference;
}
