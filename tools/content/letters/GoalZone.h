/// How much of a stored stroke the judge will ask a hand to write.
/// The judge's goal zone is the last share of a template's centre points, rounded down, by the stroke's class: a
/// fifth of a short stroke must be written, half of a middling one, three fifths of a long one and three tenths of a
/// dot. Rounded down, that asks for more of a stroke the fewer points it has, so the stored line's count is chosen to
/// make the rounding small, except for dots.
#pragma once

#include "tools/content/letters/Segment.h"

namespace content {

/// The judge's classes by length from head to tail, in model units.
constexpr float SHORT_STROKE_LENGTH = 1600;
constexpr float LONG_STROKE_LENGTH = 4000;

/// The share of a line of `count` points, from its head, that the judge asks of a stroke whose goal ratio is `ratio`.
float GoalShare(int count, float ratio);

/// `stored`, the line of a template named `category` that is stored stretched by `stretch`, with the point count at
/// or a little above its own that brings the goal zone closest to the share that its class means.
std::vector<Vec2> SpacedForGoalZone(std::span<const Vec2> stored, const QString& category, Vec2 stretch);

} // namespace content
