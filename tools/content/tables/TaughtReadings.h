/// Writes the reading table. The dictionary lists half as many readings again as schools teach, so only those that
/// known words bear out are kept, the most used first.
#pragma once

#include "tools/content/tables/Vocabulary.h"

namespace content {

void WriteReadings(Step& step, const QString& letters, const KanjiDictionary& dictionary, const Vocabulary& vocabulary);

} // namespace content
