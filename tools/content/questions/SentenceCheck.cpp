/*
 * Tests one sentence against the rules of form and gathers a message for each rule it breaks. The
 * markup's format comes first and ends the check when it fails, because the later steps parse that
 * same markup. The sentence is then taken in two ways: as groups, which give the readings, the
 * blanks and the text outside them, and as a ReadText, whose letters and readings measure the
 * answers.
 */
#include "tools/content/questions/SentenceCheck.h"

#include "core/kanji/LetterUtils.h"
#include "core/questions/Markup.h"
#include "tools/content/japanese/ReadText.h"
#include "tools/content/japanese/ReadingAligner.h"

#include <algorithm>

namespace content {
namespace {

using Style = Collection::Style;

constexpr qsizetype MAX_LINES = 3;
/// The reading frame has a button for each kana of the answer.
constexpr qsizetype MAX_ANSWER_LENGTH = 15;
/// Field separators in notifications and stored courses, and the plate's stand-in for a group.
constexpr QStringView RESERVED_LETTERS = u"_|,□";

// The test for empty text is needed because all_of holds for no letters, which would let a group
// without a reading pass.
bool isHiragana(QStringView text)
{
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar letter) {
        return LetterUtils::IsLetterHiragana(QStringView(&letter, 1));
    });
}

/// In reading mode every occurrence of the kanji is asked, and the other kanji of its words may join in.
qsizetype longestAnswer(const ReadText& text, const QList<Morpheme>& morphemes, QChar kanji)
{
    // Adds up the whole reading of each word that has the kanji, counting a word once even if the
    // kanji is in it twice. For 山 in 山 (やま) and 火山 (かざん) that is 2 + 3 = 5.
    qsizetype length = 0;
    for (const Morpheme& word : morphemes)
        length += word.Surface.contains(kanji) ? text.Reading(word.Start, word.End()).size() : 0;
    return length;
}

} // namespace

QStringList CheckSentence(const Sentence& sentence, const QList<Morpheme>& morphemes, const Collection& collection,
                          const QString& taughtLetters)
{
    QStringList faults = Markup::CheckFormat(sentence.Markup);
    if (!faults.isEmpty())
        return faults;
    // Records a fault without stopping, so the rules below also run on a sentence that has already
    // broken one.
    const auto require = [&faults](bool isKept, const QString& fault) {
        if (!isKept)
            faults << fault;
    };

    const Markup::Sentence parsed = Markup::Parse(sentence.Markup);
    const ReadText text(sentence.Markup);
    // The tail goes in before the groups' text, so the letters are out of order; use this only to
    // ask which letters occur.
    QString unmarked = parsed.Tail.toString();
    QString blanks;
    for (const Markup::Group& group : parsed.Groups) {
        unmarked += group.Before;
        // Outside an introduction the hint's prefix stays in the text tested. A hint with nothing
        // after it leaves an empty reading, which fails.
        const bool mayHint = collection.Kind == Style::Introduction && group.Yomi.startsWith(Markup::PERMANENT_HINT);
        require(isHiragana(group.Yomi.mid(mayHint ? Markup::PERMANENT_HINT.size() : 0)),
                u"%1 needs a reading in hiragana"_s.arg(group.Whole));
        if (group.Type == Markup::Kind::Blank)
            blanks += group.Kanji;
    }
    require(!parsed.HasStrayBracket, u"a bracket belongs to no group"_s);
    require(std::ranges::none_of(unmarked, TakesReading), u"a kanji has no reading"_s);
    require(LetterUtils::RemoveLetters(unmarked, RESERVED_LETTERS) == unmarked,
            u"none of %1 may be used"_s.arg(RESERVED_LETTERS));
    require(WithOurForms(sentence.Markup) == sentence.Markup, u"use the forms 叱, 填, 剥 and 頬"_s);
    require(Markup::BreakIntoLines(sentence.Markup, collection.LettersInLine).size() <= MAX_LINES,
            u"does not fit three lines of %1 letters"_s.arg(collection.LettersInLine));

    const bool isDrill = collection.Kind == Style::Drill;
    // This counts kanji, not groups, so a drill's single blank group with two kanji fails too.
    require(isDrill ? blanks.size() == 1 : !blanks.isEmpty(),
            isDrill ? u"needs exactly one blank"_s : u"needs a blank"_s);
    for (const QChar kanji : std::as_const(blanks)) {
        require(taughtLetters.contains(kanji), u"the blank %1 is in no grade"_s.arg(kanji));
        require(longestAnswer(text, morphemes, kanji) <= MAX_ANSWER_LENGTH,
                u"the reading around %1 is too long"_s.arg(kanji));
        // Every occurrence becomes a blank, and a question's sentences are swapped under the same answer frames.
        require(!isDrill || text.Plain.count(kanji) == 1, u"the blank %1 occurs again"_s.arg(kanji));
    }

    require(!sentence.English.isEmpty() && !sentence.English.contains(u'_'), u"needs English, without a _"_s);
    require(!sentence.Author.isEmpty() || (collection.Kind != Style::Quotation && collection.Kind != Style::Poem),
            u"needs its author"_s);
    require(collection.Kind != Style::Poem || unmarked.contains(Markup::WORD_DELIMITER), u"needs ^ between phrases"_s);
    return faults;
}

} // namespace content
