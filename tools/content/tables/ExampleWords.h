/// Writes the example words of each kanji, which also make the four-word puzzles: familiar words that are fit for
/// children, written as far as possible with kanji that come no later in school.
#pragma once

#include "tools/content/tables/Curriculum.h"
#include "tools/content/tables/Vocabulary.h"

namespace content {

void WriteExampleWords(Step& step, const Curriculum& curriculum, const KanjiDictionary& kanji,
                       const Vocabulary& vocabulary, const QStringList& ngWords);

} // namespace content
