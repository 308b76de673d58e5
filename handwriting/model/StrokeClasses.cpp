/*
 * Sorts a template into its classes in three passes over one `StrokeClasses`. The name sets the
 * kind of stroke, the centre line then tells L shapes and bends, and a few named templates and
 * dots finally get fixed goal ratios. The order matters: the shape pass reads `IsStrokeSonota`,
 * and the overrides read `IsStrokeTen` and replace ratios that the shape pass may have set.
 * Directions come from chords over four steps, which is why a template needs at least five points.
 */
#include "handwriting/model/StrokeClasses.h"

#include "handwriting/model/PlaneGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The template numbers that carry a class.
constexpr std::array SHORT_NANAME_LEFT{1, 6, 19, 23, 25, 28, 49, 56, 76, 98, 120};
// For these names the number is the fourth field, not the third.
constexpr std::array SHORT_NANAME_LEFT_CONT{11, 13};
// Both arc lists hold the number that directly follows "sonota_".
constexpr std::array LEFT_ARCS{3, 8, 19, 45, 58, 59, 64, 69, 86, 101};
constexpr std::array RIGHT_ARCS{1, 6, 28, 43, 60, 70, 72, 74};

constexpr int ANGLE_WINDOW = 4;
// With 11 points the head window spans points 0 to 4 and the tail window 6 to 10, so the two don't
// overlap.
constexpr int MIN_POINTS_FOR_BEND = 11;
constexpr float BEND_ANGLE = 60;

// The direction of the straight line between the window's ends, not a mean of its steps. `first +
// 4` must be a valid index.
float windowAngle(std::span<const Vec2> center, int first)
{
    return Vector2ToAngle(center[first + ANGLE_WINDOW] - center[first]);
}

bool isNumberedAs(const QString& name, int field, std::span<const int> numbers)
{
    // Field 2 of "naname_left_019" is "019", which reads as 19. A missing or non-numeric field
    // reads as 0, which is in none of the lists.
    return std::ranges::count(numbers, name.section(u'_', field, field).toInt()) > 0;
}

void classifyByName(StrokeClasses& classes, const QString& name)
{
    // These are substring tests, so one name can set several classes.
    const auto has = [&](QStringView word) { return name.contains(word); };
    classes.IsStrokeHane = has(u"hane");
    classes.IsStrokeTen = has(u"ten");
    classes.IsStrokeTate = has(u"tate_");
    classes.IsStrokeYoko = has(u"yoko_");
    classes.IsStrokeSonota = has(u"sonota");
    classes.IsStrokeNanameLeft = has(u"naname_left");
    classes.IsStrokeNanameRight = has(u"naname_right");
    classes.IsStrokeNanameRightUp = classes.IsStrokeNanameRight && has(u"up");
    // A "cont" sweep runs on into another segment and so is no harai, though it keeps its naname
    // class.
    classes.IsStrokeHarai = (classes.IsStrokeNanameLeft && !has(u"naname_left_cont")) ||
                            (classes.IsStrokeNanameRight && !has(u"naname_right_cont")) || has(u"sonota_012");
    classes.IsStrokeShortNanameLeft =
        classes.IsStrokeNanameLeft && (has(u"naname_left_cont") ? isNumberedAs(name, 3, SHORT_NANAME_LEFT_CONT)
                                                                : isNumberedAs(name, 2, SHORT_NANAME_LEFT));
    classes.IsStrokeLeftArc = classes.IsStrokeSonota && isNumberedAs(name, 1, LEFT_ARCS);
    classes.IsStrokeRightArc = classes.IsStrokeSonota && isNumberedAs(name, 1, RIGHT_ARCS);
}

/// The goal zone of a bent stroke: a share of what lies after its last bend.
float goalRatioAfterBend(std::span<const Vec2> center)
{
    constexpr int WINDOW_STRIDE = 5;
    constexpr float WINDOW_BEND_ANGLE = 30;
    constexpr float SHARE_AFTER_BEND = 0.6f;

    const auto count = static_cast<int>(center.size());
    const float tail = AverageTailAngle(center);
    // Steps from the tail towards the head, five points at a time, until a window's direction
    // departs from the tail's. With 50 points and the bend met at `back` 20, the window spans
    // points 21 to 25 and the ratio is 0.6 * 20 / 50 = 0.24. The bound keeps the window's first
    // index at 3 or more. If no window departs, the ratio is 0.
    for (int back = 0; back + WINDOW_STRIDE < count - 6; back += WINDOW_STRIDE) {
        if (std::abs(windowAngle(center, count - 9 - back) - tail) > WINDOW_BEND_ANGLE)
            return SHARE_AFTER_BEND * static_cast<float>(back) / static_cast<float>(count);
    }
    return 0;
}

void classifyByShape(StrokeClasses& classes, std::span<const Vec2> center)
{
    const float head = AverageHeadAngle(center);
    const float tail = AverageTailAngle(center);
    // Heads down and ends to the right: a head at -80 and a tail at 10 degrees pass, being 10 off
    // either way.
    classes.IsStrokeLShaped = classes.IsStrokeSonota && std::abs(tail) < 28 && std::abs(head + 90) < 25;

    if (center.size() >= MIN_POINTS_FOR_BEND && std::abs(head - tail) > BEND_ANGLE) {
        classes.IsRoundTurnSuppressed = true;
        GoalGateRatios& ratios = classes.GoalRatios;
        // `Default` can just shrink, and `Short` follows it; `Long` keeps its value. A ratio of
        // 0.24 turns 0.8, 0.5, 0.4 into 0.24, 0.24, 0.4.
        ratios.Short = ratios.Default = std::min(ratios.Default, goalRatioAfterBend(center));
    }
}

void applyOverrides(StrokeClasses& classes, const QString& name)
{
    struct Override {
        QStringView Name;
        float GoalRatio;
        bool SuppressesRoundTurn;
    };
    constexpr std::array OVERRIDES{Override{u"sonota_042", 0.4f, true}, Override{u"sonota_014", 0.6f, true},
                                   Override{u"sonota_043", 0.6f, false}};
    constexpr float TEN_GOAL_RATIO = 0.7f;

    // Compares the whole name, unlike the substring tests above.
    if (const auto* found = std::ranges::find(OVERRIDES, QStringView(name), &Override::Name);
        found != OVERRIDES.end()) {
        classes.GoalRatios = {found->GoalRatio, found->GoalRatio, found->GoalRatio};
        // Can set the flag but never clears it, so a bend found by the shape pass stays in force
        // for an entry with false.
        classes.IsRoundTurnSuppressed |= found->SuppressesRoundTurn;
    } else if (classes.IsStrokeTen) {
        // One ratio for all lengths, so a dot's length makes no difference to its goal.
        classes.GoalRatios = {TEN_GOAL_RATIO, TEN_GOAL_RATIO, TEN_GOAL_RATIO};
    }
}

} // namespace

StrokeClasses ClassifyStroke(const QString& name, std::span<const Vec2> center)
{
    StrokeClasses classes;
    classifyByName(classes, name);
    classifyByShape(classes, center);
    applyOverrides(classes, name);
    return classes;
}

float AverageHeadAngle(std::span<const Vec2> center)
{
    return windowAngle(center, 0);
}

float AverageTailAngle(std::span<const Vec2> center)
{
    // With exactly five points this starts at 0, and head and tail angles are the same.
    return windowAngle(center, static_cast<int>(center.size()) - 1 - ANGLE_WINDOW);
}
