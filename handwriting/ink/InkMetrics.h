/// The sizes and drawing orders that all ink, hints and marks on a frame agree on.
#pragma once

#include "core/ParamTable.h"
#include "engine/Vec2.h"

/// Models store a stroke at half its width, so that its outline fits inside the narrow gates at its head.
constexpr float INK_PER_PEN_WIDTH = 2;

namespace InkOrder {

constexpr int HINT_BACK = 3;
constexpr int HINT_FRONT = 4;
constexpr int GUIDE_LINES = ParamTable::DRAW_CONTENTS_SORTING_ORDER_LETTER_FRAME;
/// Where the kaku to write now starts: over the guide, and under all ink, so never on a stroke already written.
constexpr int START_MARK = GUIDE_LINES + 1;
/// A pen's shadow and outlines take the three orders below.
constexpr int INK = ParamTable::DRAW_CONTENTS_SORTING_ORDER_DRAWN_PATH;
constexpr int STAMPS = INK + 1;
constexpr int EMPHASIS = INK + 2;
constexpr int MARKS = INK + 3;

} // namespace InkOrder

/// Where writing is shown. A sub frame shows, smaller and at its own centre, what was written somewhere else.
struct InkPlacement {
    Vec2 Offset;
    float Scale = 1;

    Vec2 Apply(Vec2 written) const { return Offset + written * Scale; }
};
