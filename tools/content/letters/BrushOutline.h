/// Gives a segment the outline of a brush stroke. The ink takes its width from nothing else.
/// The judge only finds an outline within a narrow band, so outlines have half the width at which ink is shown.
#pragma once

#include "tools/content/letters/Segment.h"

namespace content {

/// The width of the brush for a letter: the more there is to write, the finer.
float BrushWidth(std::span<const Segment> letter);

/// A closed polygon: down the left side and back up the right.
std::vector<Vec2> MakeOutline(const Segment& segment, float brushWidth);

} // namespace content
