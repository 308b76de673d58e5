/// Compiles our sentences into the game's question files, and writes the translations of the words in them and in the
/// example word lists. Nothing gets through that the game could not pose.
#pragma once

#include "tools/content/common/Step.h"

namespace content {

void CompileQuestionFiles(Step& step);

} // namespace content
