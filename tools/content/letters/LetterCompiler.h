/// Compiles the letter model and the stroke templates of every jōyō kanji from its KanjiVG drawing.
#pragma once

#include "tools/content/common/Step.h"

namespace content {

void CompileLetters(Step& step);

} // namespace content
