/// Measuring and respacing of polylines, for the steps that turn drawings into data.
#pragma once

#include "engine/Vec2.h"

#include <span>
#include <vector>

namespace content {

float PolylineLength(std::span<const Vec2> line);

/// `count` points (two or more) at equal distances along `line`, with both its ends.
std::vector<Vec2> ResampleByCount(std::span<const Vec2> line, int count);

/// As `ResampleByCount`, with the count that comes closest to `spacing`.
std::vector<Vec2> ResampleBySpacing(std::span<const Vec2> line, float spacing);

} // namespace content
