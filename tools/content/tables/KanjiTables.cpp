/*
 * Loads the two dictionaries and the curriculum, then writes the tables in an order set by their
 * inputs: the structure pass yields the radicals that the curriculum table takes, and the
 * banned-word pass yields the list that the example words take.
 */
#include "tools/content/tables/KanjiTables.h"

#include "tools/content/tables/Curriculum.h"
#include "tools/content/tables/ExampleWords.h"
#include "tools/content/tables/KanjiStructure.h"
#include "tools/content/tables/Meanings.h"
#include "tools/content/tables/NgWordLists.h"
#include "tools/content/tables/TaughtReadings.h"

namespace content {

void CompileKanjiTables(Step& step)
{
    const KanjiDictionary kanji = ReadKanjiDictionary(step, true);
    const WordDictionary words(step);
    const Curriculum curriculum(step, kanji);
    // Faults found while loading end the run before any table is written from them.
    if (step.FaultCount() > 0)
        return;

    const QString letters = curriculum.Letters();
    const QHash<QChar, QString> radicals = WriteKanjiStructure(step, letters, kanji);
    curriculum.Write(step, radicals);

    const Vocabulary vocabulary(step, letters, kanji, words);
    WriteReadings(step, letters, kanji);
    WriteMeanings(step, letters, kanji);
    WriteExampleWords(step, curriculum, kanji, vocabulary, WriteNgWordLists(step));
}

} // namespace content
