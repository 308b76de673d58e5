/// Finds the places where a drawn stroke turns.
#pragma once

#include "tools/content/letters/Segment.h"

namespace content {

/// The indexes of the points at which to cut, in order. `line` has KanjiVG's spacing, and `types` is its type.
std::vector<int> FindCuts(std::span<const Vec2> line, const QString& types);

/// A dot without the flick that a brush leaves at its end; any other stroke as it is.
std::span<const Vec2> TrimDotFlick(std::span<const Vec2> line, const QString& types);

} // namespace content
