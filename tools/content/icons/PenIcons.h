/// The shop's icon of every pen: a stroke in the pen's own ink, drawn by the game's ink code, under the picture of
/// the tool that wrote it.
#pragma once

#include "tools/content/common/Step.h"

namespace content {

/// Writes PenIcons/<pen>.png for every pen of Common/pen_types, from the packs of the earlier steps and from
/// data/pen_icons/<pen>.svg, the tool's picture.
void DrawPenIcons(Step& step);

} // namespace content
