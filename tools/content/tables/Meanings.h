/// Writes the English meanings of the kanji: the dictionary's first few, without its notes for lexicographers.
#pragma once

#include "tools/content/japanese/KanjiDictionary.h"

namespace content {

void WriteMeanings(Step& step, const QString& letters, const KanjiDictionary& dictionary);

} // namespace content
