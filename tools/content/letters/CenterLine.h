/// Turns a piece of a drawing into a centre line that gates can be laid across.
#pragma once

#include "tools/content/letters/Segment.h"

namespace content {

/// Smooth and evenly spaced, with the piece's own ends.
std::vector<Vec2> MakeCenterLine(std::span<const Vec2> piece);

/// How far the directions of a centre line's head and tail differ, in degrees.
float Bend(std::span<const Vec2> center);

} // namespace content
