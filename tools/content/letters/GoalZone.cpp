#include "tools/content/letters/GoalZone.h"

#include "handwriting/model/StrokeClasses.h"
#include "tools/content/common/Polyline.h"
#include "tools/content/letters/CenterLine.h"

namespace content {
namespace {

/// Denser by up to a quarter, or by four points, which is what it takes to make the ratios of 0.8 and 0.4 come out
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

/// `count` points, of which `firstGoalPoint` lies at `goalStart` of the line's length, and the last two steps
/// `tailStep` long if the goal zone holds enough points, which sets how far the gates beyond the tail reach.
/// Between those, the points lie evenly.
std::vector<Vec2> spaced(std::span<const Vec2> line, int count, int firstGoalPoint, float goalStart, float tailStep,
                         bool hasLongerTwin)
{
    const float length = GetTotalLength(line);
    const float goalLength = (1 - goalStart) * length;
    const int goalSteps = count - 1 - firstGoalPoint;
    constexpr int MIN_GOAL_STEPS = 3;
    const float even = goalLength / static_cast<float>(goalSteps);
    float tail = goalSteps >= MIN_GOAL_STEPS ? std::clamp(tailStep, even, goalLength / 3) : even;
    if (hasLongerTwin && goalSteps >= MIN_GOAL_STEPS) {
        // A longer twin written in this one's place would run on through the gates beyond the tail, which repeat
        // its last two steps, so those are as short as the template's whole model units keep the last gate's
        // direction. A pen may still run on by the last gate's own width, more than most hands do.
        constexpr float LEAST_TAIL_STEP = 0.4f; ///< Of the even step.
        tail = std::min(tail, LEAST_TAIL_STEP * even);
    }
    const float between = (goalLength - 2 * tail) / static_cast<float>(std::max(1, goalSteps - 2));
    std::vector<float> distances;
    for (int i = 0; i < count; ++i) {
        if (i <= firstGoalPoint)
            distances.push_back(goalStart * length * static_cast<float>(i) / static_cast<float>(firstGoalPoint));
        else if (i < count - 2)
            distances.push_back(goalStart * length + between * static_cast<float>(i - firstGoalPoint));
        else
            distances.push_back(length - tail * static_cast<float>(count - 1 - i));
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

bool IsTailTouching(std::span<const Segment> letter, int index)
{
    // As near as the judge takes an end to touch another stroke: 0.041 of the frame, in units of the box.
    constexpr float TOUCH_DISTANCE = 0.041f * KANJIVG_BOX;
    int last = index;
    while (!letter[last].IsLastOfKaku)
        ++last;
    const Vec2 tail = letter[last].Center.back();
    return std::ranges::any_of(letter, [&](const Segment& other) {
        return other.Kaku != letter[index].Kaku &&
               Distance(tail, NearestPointOnPolyline(other.Center, tail).Position) < TOUCH_DISTANCE;
    });
}

float HandShareOf(std::span<const Segment> letter, int index)
{
    // The last leg of a bent kaku, measured from the corner where the line turns most, on the model and the written
    // stroke alike (one learner's 290 bent kakus): to a free tail a hand draws 0.96 of the font's leg (the median of
    // 95; quartiles 0.86 and 1.10); to a tail that touches another kaku 1.09 (of 131; 0.96 and 1.25), running on to
    // the stroke it meets. A goal zone never asks for more than its class's share of the whole leg, so a touching
    // tail keeps its own. Before a hook the drawn leg is 0.85 (of 64), yet the pen rounds into the hook before the
    // leg's last gates: counted as the judge counts it, by the gates crossed before the pen turns into the next
    // segment, over those that the model's own line crosses, the same learner's legs before a hook reach 0.81 (of 65;
    // 0.70 and 0.93), while its free tails reach 1.00 and its touching ones 1.08, near what the corner measures.
    constexpr float BEFORE_HOOK_SHARE = 0.81f;
    constexpr float FREE_TAIL_SHARE = 0.96f;
    // The same learner draws a dot 1.25 of the font's from head to tail (the median of 207; quartiles 1.01 and
    // 1.56): a hand presses a dot out further than the brush's short stab.
    constexpr float DOT_SHARE = 1.25f;
    const Segment& segment = letter[index];
    if (segment.Kind == SegmentKind::Ten)
        return DOT_SHARE;
    if (segment.IsFirstOfKaku || segment.Kind == SegmentKind::Hane)
        return 1;
    if (!segment.IsLastOfKaku)
        return letter[index + 1].Kind == SegmentKind::Hane && letter[index + 1].IsLastOfKaku ? BEFORE_HOOK_SHARE : 1;
    return IsTailTouching(letter, index) ? 1 : FREE_TAIL_SHARE;
}

std::vector<Vec2> SpacedForGoalZone(std::span<const Vec2> stored, const QString& category, Vec2 stretch,
                                    const GoalSpacing& spacing)
{
    std::vector<Vec2> asStored;
    for (const Vec2 point : stored)
        asStored.push_back(ScalePerAxis(point, stretch));
    const StrokeClasses classes = ClassifyStroke(category, asStored);
    // A hook's goal is all of it, and a bent stroke's depends on where it bends, so they are left alone.
    if (classes.IsStrokeHane || classes.IsRoundTurnSuppressed)
        return {stored.begin(), stored.end()};

    const float ratio = goalRatio(classes, Distance(stored.front(), stored.back()) * MODEL_UNITS);
    int count = static_cast<int>(stored.size());
    if (spacing.HandShare == 1) {
        const int least = count;
        for (int candidate = least + 1; candidate <= mostPoints(least); ++candidate) {
            if (GoalShare(candidate, ratio) < GoalShare(count, ratio))
                count = candidate;
        }
    }
    const int goalPoints = static_cast<int>(ratio * static_cast<float>(count));
    if (goalPoints < 2)
        return Respaced(stored, count);
    const float goalStart = spacing.HandShare != 1 ? (1 - ratio) * spacing.HandShare : GoalShare(count, ratio);
    return spaced(stored, count, count - goalPoints, goalStart, spacing.TailStep, spacing.HasLongerTwin);
}

} // namespace content
