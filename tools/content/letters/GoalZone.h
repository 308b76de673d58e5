/// How much of a stored stroke the judge will ask a hand to write.
/// The judge's goal zone is the last share of a template's centre points, rounded down, by the stroke's class: a
/// fifth of a short stroke must be written, half of a middling one, three fifths of a long one and three tenths of a
/// dot. Rounded down, that asks for more of a stroke the fewer points it has, so the stored line's count is chosen to
/// make the rounding small. Where hands are measured to draw a segment shorter or longer than the font, as they draw
/// the last leg of a bent kaku shorter and a dot longer, its points are spaced so that the goal zone starts at the
/// class's share of the length they draw. The gates beyond the tail repeat the last two steps, so those keep the
/// decision line's length, and a pen may run on as far past the tail as it could on the sparser line; but where the
/// next kaku is a longer twin, which a hand could write in this one's place, they are as short as they can be.
#pragma once

#include "tools/content/letters/Segment.h"

namespace content {

/// The share of a line of `count` points, from its head, that the judge asks of a stroke whose goal ratio is `ratio`.
float GoalShare(int count, float ratio);

/// Whether the tail of the kaku of segment `index` lies as near another kaku as the judge takes an end to touch it.
bool IsTailTouching(std::span<const Segment> letter, int index);

/// The share of a segment's length that hands are measured to draw, as far as it differs from the font's: below 1
/// for the last leg of a bent kaku before a hook or to a free tail, above it for a dot.
float HandShareOf(std::span<const Segment> letter, int index);

struct GoalSpacing {
    /// The share of the line that hands draw, of which the goal zone asks its class's share.
    float HandShare = 1;
    /// The length of the line's last two steps, which the gates beyond the tail repeat.
    float TailStep = 0;
    /// Whether a longer stroke that a hand could write in this one's place follows it, which the gates beyond the
    /// tail then reach for as little as they can.
    bool HasLongerTwin = false;
};

/// `stored`, the line of a template named `category` that is stored stretched by `stretch`, respaced for its goal
/// zone. Where hands draw all of it, with the count at or a little above its own that brings the goal zone closest
/// to its class's share; otherwise with the goal zone's first point where hands reach that share. Evenly spaced
/// between, and ending in two steps of `TailStep`, or as long as the goal zone allows.
std::vector<Vec2> SpacedForGoalZone(std::span<const Vec2> stored, const QString& category, Vec2 stretch,
                                    const GoalSpacing& spacing);

} // namespace content
