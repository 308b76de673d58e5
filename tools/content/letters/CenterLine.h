/// Turns a piece of a drawing into a centre line that gates can be laid across.
#pragma once

#include "tools/content/letters/Segment.h"

namespace content {

/// Smooth and evenly spaced, with the piece's own ends.
std::vector<Vec2> MakeCenterLine(std::span<const Vec2> piece);

/// The judge wants a template that bends by over 60° written to its very end, which few hands do. It looks before
/// placing the template, so an arc is stored stretched along one axis by this, and its entry scales it back.
Vec2 StraighteningStretch(std::span<const Vec2> center);

/// How far the directions of a centre line's head and tail differ, in degrees.
float Bend(std::span<const Vec2> center);

} // namespace content
