/// Finds the places where a drawn stroke turns.
#pragma once

#include "tools/content/letters/Segment.h"

namespace content {

/// The indexes of the points at which to cut, in order. `line` has KanjiVG's spacing, and `types` is its type.
std::vector<int> FindCuts(std::span<const Vec2> line, const QString& types);

/// The stroke without what only a brush leaves: a tick back before a one-piece stroke sets off, a flick after a dot.
std::span<const Vec2> TrimBrushMarks(std::span<const Vec2> line, const QString& types);

} // namespace content
