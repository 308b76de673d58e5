/*
 * Collects the ink of one segment in three parallel lists, for drawn points, gate references and
 * pen widths, and answers queries by relative position. Joining only remembers a point; the first
 * point added afterwards brings it in, so the join has to come first. Extended points rework the
 * profile already stored, while the references stay as they were added.
 */
#include "handwriting/judge/DrawnSegment.h"

#include <algorithm>
#include <cmath>

void DrawnSegment::JoinTo(const DrawnSegment& previous)
{
    IsConnectedToPrevPath = true;
    // If `previous` has no points, its own junction is passed on, so the join survives an empty
    // segment.
    junction = previous.lastPoint();
}

void DrawnSegment::AddPoint(const InkPoint& point)
{
    // The widths meet halfway: a junction of 4 before a point of 6 starts this segment at 5.
    if (points.empty() && junction)
        append({junction->Position, junction->Reference, (junction->PenWidth + point.PenWidth) / 2});
    append(point);
    if (point.IsExtended && points.size() >= 2)
        reshapeCloseToTail();
}

DrawnSegment DrawnSegment::MakeStandIn() const
{
    DrawnSegment standIn;
    standIn.IsStandIn = true;
    if (const std::optional<InkPoint> last = lastPoint())
        standIn.append(*last);
    if (const int before = GetNumPoints() - 2; before >= 0)
        standIn.append({points[before], referencePoints[before], penWidths[before]});
    return standIn;
}

float DrawnSegment::GetPenWidth(float relativePos) const
{
    return points.empty() ? 0 : penWidths[indexAt(relativePos)];
}

NearestPoint DrawnSegment::GetNearestPoint(Vec2 position) const
{
    const std::span<const Vec2> line = referencePoints;
    const float length = GetTotalLength(line);
    // Covers no points, one point and coinciding points, none of which has a length to divide by.
    if (length <= 0)
        return {GetStartPos(), 0};
    const PolylinePoint nearest = NearestPointOnPolyline(line, position);
    // On a straight line with points at 0, 4 and 10, a nearest place at 7 lies in step 1: 4 + 3 =
    // 7, so the ratio is 0.7.
    const float along = GetTotalLength(line.first(nearest.Step + 1)) + Distance(line[nearest.Step], nearest.Position);
    return {nearest.Position, along / length};
}

float DrawnSegment::GetAverageAngle() const
{
    // Summed as turns away from the first step, so that a leftward hook, near ±180°, does not average to 0.
    if (points.size() < 2)
        return 0;
    // Steps of 170° and -170° turn by 0 and 20, giving 170 + 10 = 180. The result is not wrapped:
    // 170° and -150° give 190.
    const float first = Vector2ToAngle(points[1] - points[0]);
    float turns = 0;
    for (size_t i = 1; i < points.size(); ++i)
        turns += std::remainder(Vector2ToAngle(points[i] - points[i - 1]) - first, 360.0f);
    return first + turns / static_cast<float>(points.size() - 1);
}

std::optional<InkPoint> DrawnSegment::lastPoint() const
{
    if (points.empty())
        return junction;
    return InkPoint{points.back(), referencePoints.back(), penWidths.back()};
}

void DrawnSegment::append(const InkPoint& point)
{
    points.push_back(point.Position);
    referencePoints.push_back(point.Reference);
    penWidths.push_back(point.PenWidth);
}

/// Gates beyond the tail have no width, so the profile drawn so far is stretched over the new point.
void DrawnSegment::reshapeCloseToTail()
{
    // From the tail down, each point reads only points that have not been rewritten yet.
    const int last = GetNumPoints() - 1;
    // With five points, point 4 takes the profile of old point 3, and point 3 that of place 2.25,
    // a quarter of the way from 2 to 3. Point 0 keeps its own.
    for (int i = last; i > 0; --i) {
        const float source = static_cast<float>((last - 1) * i) / static_cast<float>(last);
        const auto below = static_cast<int>(source);
        const auto above = static_cast<int>(std::ceil(source));
        const float share = source - static_cast<float>(below);
        points[i] = referencePoints[i] +
                    Lerp(points[below] - referencePoints[below], points[above] - referencePoints[above], share);
        penWidths[i] = std::lerp(penWidths[below], penWidths[above], share);
    }
}

int DrawnSegment::indexAt(float relativePos) const
{
    // The index is rounded down: among five points, 0.6 gives 2.4 and so point 2.
    const float share = relativePos > 0 ? std::min(relativePos, 1.0f) : 0;
    return static_cast<int>(static_cast<float>(GetNumPoints() - 1) * share);
}

Vec2 DrawnSegment::referenceAt(int index) const
{
    // Tested before `index` is used, because `GetEndPos` passes -1 for an empty segment.
    if (referencePoints.empty())
        return junction ? junction->Reference : Vec2{};
    return referencePoints[index];
}
