/// Writes the three tables that come from the drawings: chunks, radicals and components.
#pragma once

#include "tools/content/japanese/KanjiDictionary.h"

namespace content {

/// Returns the name of each kanji's radical.
QHash<QChar, QString> WriteKanjiStructure(Step& step, const QString& letters, const KanjiDictionary& dictionary);

} // namespace content
