/// The resources that we write by hand and that need no dictionary.
#pragma once

#include "tools/content/common/Step.h"

namespace content {

/// data/resources, as it stands. JSON files must parse.
void CopyResources(Step& step);
/// data/strings, joined into "UiMenu/menu_strings".
void CompileMenuStrings(Step& step);

} // namespace content
