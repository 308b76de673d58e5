/// The flick of a hook: the brush, pressed at the corner, lifts out of the line that it ends, in one shape with it.
#pragma once

#include "engine/draw/Ribbon.h"

#include <span>

namespace HookShape {

/// At the corner the line turns around its inner edge, which comes to a point there: an arc of half its width.
constexpr float CORNER_RADIUS = 0.5f;
/// The flick narrows to this share of the corner's width.
constexpr float TIP_SHARE = 0.12f;

/// Shapes the hook's points, the first of them at the corner where the line is `cornerWidth` wide, from that width to
/// `tipShare` of it.
void Flick(std::span<RibbonPoint> hook, float cornerWidth, float tipShare = TIP_SHARE);

} // namespace HookShape
