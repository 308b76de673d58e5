/// Chooses the earlier segments that a segment takes its place and its length from while a letter is written.
#pragma once

#include "tools/content/letters/Segment.h"

namespace content {

/// The indexes of the segments to align segment `index` to: the one written last, and the one its head is nearest
/// to. Empty unless it starts a kaku other than the first.
std::vector<int> FindAlignmentTargets(std::span<const Segment> letter, int index);

/// The nearest earlier horizontal or vertical that runs beside this one and is about as long.
std::optional<int> FindLengthTwin(std::span<const Segment> letter, int index);

/// Whether the next kaku is a stroke that a hand could write in this one's place and that runs on past its tail: a
/// kaku of one segment like this one, of the same kind and nearly the same direction, longer, and starting within
/// the reach of this one's head. Dots are left out: a hand draws a dot longer than the font, as far past its tail as
/// a twin would run.
bool HasLongerNextTwin(std::span<const Segment> letter, int index);

} // namespace content
