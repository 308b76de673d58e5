/*
 * Builds, rescales and samples one written stroke, a chain of timed points. AddPoint keeps
 * StrokeLength in step with the points it accepts, and IsStrokeCompatible judges by that length.
 * GetInterpolatedPos turns a time into a position, and GetRelativePos builds on it. ScaleTime
 * needs a point too, since it reads the last one's time.
 */
#include "handwriting/pen/StrokeLogEntry.h"

#include "engine/Text.h"
#include "handwriting/model/PlaneGeometry.h"

namespace {

// Model units.
constexpr float IDENTICAL_LOG_POINT_DIST = 1;
constexpr float MIN_LOG_POINT_DIST = 300;

constexpr float MAX_COMPATIBLE_STROKE_LEN_DIFF_RATIO = 0.2f;
constexpr float MAX_COMPATIBLE_STROKE_DIFF_ANGLE = 20;

} // namespace

void StrokeLogEntry::AddPoint(float elapsedTime, Vec2 localPos, bool isForced)
{
    if (Points.empty()) {
        StrokeLength = 0;
    } else {
        const float distance = Distance(Points.back().GetVector2Pos(), localPos);
        // The distance runs from the last point kept, so slow movement adds up until it passes the
        // threshold instead of being lost.
        if (distance < (isForced ? IDENTICAL_LOG_POINT_DIST : MIN_LOG_POINT_DIST))
            return;
        StrokeLength += distance;
    }
    // The cast cuts toward zero, so 12.9 is kept as 12.
    Points.push_back({elapsedTime, static_cast<int>(localPos.x), static_cast<int>(localPos.y)});
}

void StrokeLogEntry::ScaleTime(float drawTime)
{
    // Read before the loop, because the loop rescales the last point as well. Stretching 0.6 s to
    // 1.2 s moves a point from 0.25 to 0.5.
    const float ownTime = GetStrokeDrawTime();
    if (ownTime == 0)
        return;
    for (StrokeLogPoint& point : Points)
        point.Time *= drawTime / ownTime;
}

Vec2 StrokeLogEntry::GetHeadPos(Vec2 letterScale) const
{
    return ScalePerAxis(Points.front().GetVector2Pos(), letterScale);
}

Vec2 StrokeLogEntry::GetTailPos(Vec2 letterScale) const
{
    return ScalePerAxis(Points.back().GetVector2Pos(), letterScale);
}

StrokeLogSample StrokeLogEntry::GetInterpolatedPos(float elapsedTime, Vec2 letterScale) const
{
    for (size_t i = 1; i < Points.size(); ++i) {
        const StrokeLogPoint& from = Points[i - 1];
        const StrokeLogPoint& to = Points[i];
        if (from.Time <= elapsedTime && elapsedTime <= to.Time) {
            // Halfway from 0.25 to 0.6, at 0.425, the share is 0.5. Two points with the same time
            // would divide by zero, so the later one is taken.
            const float share = to.Time > from.Time ? (elapsedTime - from.Time) / (to.Time - from.Time) : 1;
            return {ScalePerAxis(Lerp(from.GetVector2Pos(), to.GetVector2Pos(), share), letterScale), false};
        }
    }
    // Reached past the last point's time, not at it, and whenever there is just one point.
    return {GetTailPos(letterScale), true};
}

float StrokeLogEntry::GetRelativePos(float elapsedTime, Vec2 letterScale) const
{
    const Vec2 head = GetHeadPos(letterScale);
    const float whole = Distance(head, GetTailPos(letterScale));
    const StrokeLogSample sample = GetInterpolatedPos(elapsedTime, letterScale);
    if (whole == 0)
        return sample.HasReachedEnd ? 1 : 0;
    return Distance(head, sample.Position) / whole;
}

bool StrokeLogEntry::IsStrokeCompatible(float pathLength, float averageAngle) const
{
    const float angle = Vector2ToAngle(Points.back().GetVector2Pos() - Points.front().GetVector2Pos());
    // The tolerance is a share of the written length: a stroke of 2400 accepts paths from 1920 to
    // 2880.
    return std::abs(pathLength - StrokeLength) <= MAX_COMPATIBLE_STROKE_LEN_DIFF_RATIO * StrokeLength &&
           std::abs(angle - averageAngle) <= MAX_COMPATIBLE_STROKE_DIFF_ANGLE;
}

QString StrokeLogEntry::ToString() const
{
    QStringList points;
    for (const StrokeLogPoint& point : Points)
        points.append(u"%1,%2,%3"_s.arg(point.Time, 0, 'f', 3).arg(point.X).arg(point.Y));
    return QStringList{Letter, QString::number(StrokeIndex), StrokeName, QString::number(StrokeLength),
                       points.join(u'|')}
        .join(u':');
}
