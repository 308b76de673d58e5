/// Writes the lists of words that names and comments may not hold: the packaged ones, with our corrections.
#pragma once

#include "tools/content/common/Step.h"

namespace content {

/// Returns the Japanese list.
QStringList WriteNgWordLists(Step& step);

} // namespace content
