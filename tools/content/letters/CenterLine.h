/// Turns a piece of a drawing into a centre line that gates can be laid across.
#pragma once

#include "tools/content/letters/Segment.h"

namespace content {

/// How far apart the points of a centre line lie, in units of the box, and how few there may be.
struct PointSpacing {
    float Spacing;
    int MinPoints;
};

/// The line that the compiler decides by.
constexpr PointSpacing DECISION_SPACING{1.5f, 10};
/// The line that a template stores: at least 15 points, so that even a dot's goal zone is a fair share of it.
constexpr PointSpacing STORED_SPACING{0.75f, 15};

/// Smooth and evenly spaced, with the piece's own ends.
std::vector<Vec2> MakeCenterLine(std::span<const Vec2> piece, PointSpacing spacing);

/// `count` points at equal distances along a centre line, ready to be stored.
std::vector<Vec2> Respaced(std::span<const Vec2> line, int count);

/// The judge wants a template that bends by over 60° written to its very end, which few hands do. It looks before
/// placing the template, so an arc is stored stretched along one axis by this, and its entry scales it back.
Vec2 StraighteningStretch(std::span<const Vec2> center);

/// How far the directions of a centre line's head and tail differ, in degrees.
float Bend(std::span<const Vec2> center);

} // namespace content
