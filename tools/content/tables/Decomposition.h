/// Takes a KanjiVG group apart. The drawings nest groups freely, split a component that is not written in one go, and
/// leave strokes outside every group; the game needs parts that cover each kaku exactly once.
#pragma once

#include "tools/content/common/KanjiVg.h"

namespace content {

using Kakus = std::vector<int>;

/// The parts of a group in writing order; those that are no letter have no `Element`. Empty when it has just one.
std::vector<KanjiVgGroup> PartsOf(const KanjiVgGroup& group);

/// The units in which a writer sees the group: its parts, the large ones divided again, no lone stroke.
std::vector<Kakus> ChunksOf(const KanjiVgGroup& group);

/// The radical, with its split parts joined; it has no kaku when the drawing marks none.
KanjiVgGroup RadicalOf(const KanjiVgGroup& letter);

} // namespace content
