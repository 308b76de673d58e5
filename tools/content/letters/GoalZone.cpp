#include "tools/content/letters/GoalZone.h"

#include "handwriting/model/StrokeClasses.h"
#include "tools/content/common/Polyline.h"
#include "tools/content/letters/CenterLine.h"

namespace content {
namespace {

/// Denser by up to a quarter, or by five points, which is what it takes to make the ratios of 0.8 and 0.4 come out
/// whole.
int mostPoints(int count)
{
    constexpr int MIN_EXTRA_POINTS = 4;
    return count + std::max(MIN_EXTRA_POINTS, count / 4);
}

float goalRatio(const StrokeClasses& classes, float headToTail)
{
    if (headToTail < SHORT_STROKE_LENGTH)
        return classes.GoalRatios.Short;
    return headToTail > LONG_STROKE_LENGTH ? classes.GoalRatios.Long : classes.GoalRatios.Default;
}

/// Points along `line` at these distances from its head, in order.
std::vector<Vec2> pointsAt(std::span<const Vec2> line, std::span<const float> distances)
{
    std::vector<Vec2> points;
    size_t step = 0;
    float stepStart = 0;
    for (const float distance : distances) {
        while (step + 2 < line.size() && stepStart + Distance(line[step], line[step + 1]) < distance) {
            stepStart += Distance(line[step], line[step + 1]);
            ++step;
        }
        const float length = Distance(line[step], line[step + 1]);
        points.push_back(Lerp(line[step], line[step + 1], length > 0 ? Clamp01((distance - stepStart) / length) : 0));
    }
    return points;
}

/// `count` points whose goal zone, for `ratio`, starts at `goalStart` of the line's length: evenly spaced before it
/// and after it.
std::vector<Vec2> spacedToGoal(std::span<const Vec2> line, int count, float ratio, float goalStart)
{
    // With fewer goal points, the last two steps would differ, and the gates beyond the tail follow them.
    constexpr int MIN_GOAL_POINTS = 3;
    const int goalPoints = static_cast<int>(ratio * static_cast<float>(count));
    if (goalPoints < MIN_GOAL_POINTS)
        return {line.begin(), line.end()};
    const int firstGoalPoint = count - goalPoints;
    const float length = GetTotalLength(line);
    std::vector<float> distances;
    for (int i = 0; i < count; ++i) {
        const float share =
            i <= firstGoalPoint
                ? goalStart * static_cast<float>(i) / static_cast<float>(firstGoalPoint)
                : Lerp(goalStart, 1,
                       static_cast<float>(i - firstGoalPoint) / static_cast<float>(count - 1 - firstGoalPoint));
        distances.push_back(share * length);
    }
    return pointsAt(line, distances);
}

} // namespace

float GoalShare(int count, float ratio)
{
    // The goal zone holds the last gates, one on every point after the first; the earliest of them is enough.
    const int goalPoints = static_cast<int>(ratio * static_cast<float>(count));
    return static_cast<float>(count - std::max(1, goalPoints)) / static_cast<float>(count - 1);
}

float HandShareOf(std::span<const Segment> letter, int index)
{
    // Written bent kakus are 1.04 of the model from head to tail, but the last segment before any hook is 0.83 of
    // that (the median of 292 by one learner; quartiles 0.75 and 0.92), whether its tail is free or touching.
    // Having turned, a hand ends the last leg sooner than the font, whose legs often reach the letter's edge.
    constexpr float LAST_LEG_SHARE = 0.83f;
    const Segment& segment = letter[index];
    const bool endsKaku =
        segment.IsLastOfKaku || (letter[index + 1].Kind == SegmentKind::Hane && letter[index + 1].IsLastOfKaku);
    return !segment.IsFirstOfKaku && segment.Kind != SegmentKind::Hane && endsKaku ? LAST_LEG_SHARE : 1;
}

std::vector<Vec2> SpacedForGoalZone(std::span<const Vec2> stored, const QString& category, Vec2 stretch,
                                    float handShare)
{
    std::vector<Vec2> asStored;
    for (const Vec2 point : stored)
        asStored.push_back(ScalePerAxis(point, stretch));
    const StrokeClasses classes = ClassifyStroke(category, asStored);
    // A hook's goal is all of it, and a bent stroke's depends on where it bends, so their counts are left alone. So
    // is a dot's: rounded down, its goal is a third of it, and a long dot stopped at a third looks like no dot at all.
    if (classes.IsStrokeHane || classes.IsRoundTurnSuppressed || classes.IsStrokeTen)
        return {stored.begin(), stored.end()};

    const float ratio = goalRatio(classes, Distance(stored.front(), stored.back()) * MODEL_UNITS);
    const auto count = static_cast<int>(stored.size());
    if (handShare < 1)
        return spacedToGoal(stored, count, ratio, (1 - ratio) * handShare);
    int best = count;
    for (int candidate = count + 1; candidate <= mostPoints(count); ++candidate) {
        if (GoalShare(candidate, ratio) < GoalShare(best, ratio))
            best = candidate;
    }
    return best == count ? std::vector(stored.begin(), stored.end()) : Respaced(stored, best);
}

} // namespace content
