/// The flick of a hook: the brush, pressed at the corner, lifts out of the line that it ends, in one shape with it.
#pragma once

#include "engine/draw/Ribbon.h"

#include <span>

namespace HookShape {

/// At the corner the line turns around its inner edge, which comes to a point there: an arc of half its width.
constexpr float CORNER_RADIUS = 0.5f;
/// The flick narrows to this share of the corner's width: a point.
constexpr float TIP_SHARE = 0.03f;

/// Shapes the hook's points, the first of them at the corner where the line, running `in` to it, is `cornerWidth`
/// wide, from that width to `tipShare` of it. The brush lifts off the paper from the outside of the turn: the inner
/// edge runs straight on from the corner to the tip while the outer one closes on it, so that the flick is a blade
/// that stays full over most of its length and closes only at its end, never a thin sliver.
/// The way that the path runs into its point `corner`, over about a width of it.
Vec2 InTo(std::span<const RibbonPoint> path, std::size_t corner);

/// Where the brush lifts off the paper: from the outside of the turn, so that the flick's inner edge runs straight on
/// from the corner to the tip while the outer one closes on it.
struct Lift {
    /// Across the hook, toward the inside of the turn.
    Vec2 Inner;
    float CornerWidth = 0;
};

/// Shapes the hook's points, the first of them at the corner where the line, running `in` to it, is `cornerWidth`
/// wide: from that width to `tipShare` of it, closing as a blade's edge does, full over most of its length and meeting
/// the other at the tip, never a thin sliver. A hook too short to reach out of its line by more than a width is drawn
/// out to that.
Lift Flick(std::span<RibbonPoint> hook, Vec2 in, float cornerWidth, float tipShare = TIP_SHARE);
/// Moves a flick's points, at the end of `path`, inward by as much as its outer edge has closed, which keeps its inner
/// edge where a line of the corner's width would have it. For a path whose corner is already bent, which it leaves as
/// sharp as it was.
void HoldInnerEdge(std::span<RibbonPoint> path, const Lift& lift);

} // namespace HookShape
