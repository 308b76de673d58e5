/// Cuts a drawn stroke where a hand changes direction. The judge expects segments that are nearly straight: in a
/// tight bend its gates shrink until no real hand stays within them.
#pragma once

#include "tools/content/letters/Segment.h"

namespace content {

/// The smoothed and classified segments of one stroke of a drawing.
std::vector<Segment> SplitStroke(const KanjiVgStroke& stroke, int kaku);

} // namespace content
