/// Checks the readings that an author gave against the analyser and the dictionaries. A reading stands when one of
/// them bears it out for the whole word, or when it is in the reviewed list of exceptions. A blank asks more: its
/// reading has to be a form of one that schools teach, and in a school grade of one that elementary school teaches;
/// so has a shown kanji's. Of the exceptions, only a word whose reading the table gives in its appendix or its notes
/// vouches for a blank.
#pragma once

#include "core/kanji/MorphemeTagger.h"
#include "tools/content/japanese/ReadText.h"
#include "tools/content/japanese/ReadingAligner.h"
#include "tools/content/japanese/WordDictionary.h"

#include <QSet>

namespace content {

class ReadingCheck {
public:
    ReadingCheck(Step& step, const KanjiDictionary& kanji, const WordDictionary& words);

    /// One message for each word whose reading is in doubt.
    [[nodiscard]] QStringList Check(const ReadText& text, const QList<Morpheme>& morphemes) const;
    /// One message for each blank whose reading is not taught, or not by the end of elementary school.
    [[nodiscard]] QStringList CheckBlanks(const ReadText& text, bool isSchoolGrade) const;
    /// The same for each shown kanji. A school sentence may show a kanji of a later stage with its reading above it,
    /// and then asks an elementary reading of it, or any of the table's for a kanji that elementary school does not
    /// teach.
    [[nodiscard]] QStringList CheckShown(const ReadText& text, bool isSchoolGrade) const;

private:
    /// What is wrong with the reading of the letter at `index`, after "the blank" or "the shown"; empty if nothing.
    [[nodiscard]] QString checkTaught(const ReadText& text, qsizetype index, bool isSchoolGrade) const;
    [[nodiscard]] bool isException(const ReadText& text, qsizetype start, qsizetype end) const;
    using Word = std::pair<QString, QString>;
    /// Whether a word of `listed` covers the letter at `index`.
    [[nodiscard]] bool isInException(const ReadText& text, qsizetype index, const QSet<Word>& listed) const;
    [[nodiscard]] bool isSharedSoundly(const ReadText& text, qsizetype start, qsizetype end) const;
    [[nodiscard]] bool isStemOfKunReading(const ReadText& text, qsizetype index) const;
    [[nodiscard]] bool isCountingSound(const ReadText& text, qsizetype index) const;

    const KanjiDictionary& kanji;
    const WordDictionary& words;
    ReadingAligner aligner;
    ReadingAligner taught;
    ReadingAligner elementary;
    QSet<Word> exceptions;
    /// Those of reading_exceptions/school.tsv: words that elementary school teaches.
    QSet<Word> schoolExceptions;
    /// Those whose reading the table itself gives, which alone vouch for a blank.
    QSet<Word> tableWords;
    QSet<Word> schoolTableWords;
};

} // namespace content
