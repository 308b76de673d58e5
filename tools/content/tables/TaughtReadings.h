/// Writes the reading table of the cards: for each kanji the official readings, on first and then kun, in the order of
/// data/kanji/readings.tsv.
#pragma once

#include "tools/content/japanese/KanjiDictionary.h"

namespace content {

void WriteReadings(Step& step, const QString& letters, const KanjiDictionary& dictionary);

} // namespace content
