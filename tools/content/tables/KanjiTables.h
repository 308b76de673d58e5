/// Compiles everything that the game knows about the jōyō kanji, except how they are drawn.
#pragma once

#include "tools/content/common/Step.h"

namespace content {

void CompileKanjiTables(Step& step);

} // namespace content
