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

} // namespace

float GoalShare(int count, float ratio)
{
    // The goal zone holds the last gates, one on every point after the first; the earliest of them is enough.
    const int goalPoints = static_cast<int>(ratio * static_cast<float>(count));
    return static_cast<float>(count - std::max(1, goalPoints)) / static_cast<float>(count - 1);
}

std::vector<Vec2> SpacedForGoalZone(std::span<const Vec2> stored, const QString& category, Vec2 stretch)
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
    int best = count;
    for (int candidate = count + 1; candidate <= mostPoints(count); ++candidate) {
        if (GoalShare(candidate, ratio) < GoalShare(best, ratio))
            best = candidate;
    }
    return best == count ? std::vector(stored.begin(), stored.end()) : Respaced(stored, best);
}

} // namespace content
