/*
 * Looks up the example words of a kanji and builds puzzles in which one centre kanji completes
 * four words. Generation takes candidate centres from KanjiGradeManager, shuffles them and keeps
 * those for which FourWordPuzzle::Compose finds a puzzle. The two static functions work on
 * finished question text and need no table.
 */
#include "core/kanji/KanjiWordManager.h"

#include "core/ParamTable.h"
#include "core/kanji/FourWordPuzzle.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/kanji/LetterUtils.h"
#include "core/questions/QuestionText.h"
#include "engine/Random.h"
#include "engine/Text.h"

#include <QJsonObject>

namespace {

QStringList readWords(const QJsonValue& list)
{
    QStringList words;
    // A field that is absent or not an array counts as an empty list, so a row may lack any of the
    // three kinds of words.
    for (const QJsonValue word : list.toArray())
        words << word[u"w"].toString();
    return words;
}

QStringList kanjiAt(int position, QStringList words)
{
    for (QString& word : words)
        word = QuestionText::ExtractQuestionKanji(word, position);
    return words;
}

} // namespace

KanjiWordManager::KanjiWordManager() : table(loadTable) {}

KanjiWordManager::Table KanjiWordManager::loadTable()
{
    Table table;
    for (const QJsonValue row : ReadTableRows(u"Common/kanji_word"_s, u"LetterWordEntries")) {
        const LetterWordEntry entry{row[u"Letter"].toString(), readWords(row[u"Pre"]), readWords(row[u"Post"]),
                                    readWords(row[u"Ex"])};
        table.Entries.insert(entry.Letter, entry);
    }
    return table;
}

const LetterWordEntry* KanjiWordManager::GetWordEntry(const QString& kanji) const
{
    const auto entry = table->Entries.constFind(kanji);
    // The pointer leads into the table, which never changes once loaded, so it stays valid while
    // the manager lives.
    return entry == table->Entries.constEnd() ? nullptr : &*entry;
}

QList<QuestionEntry> KanjiWordManager::GenerateFourWordPuzzleQuestionEntries(GradeGroup group, int count) const
{
    const KanjiGradeManager& grades = KanjiGradeManager::Instance();
    QString letters = grades.GetAllLettersInGradeGroup(group);
    if (letters.isEmpty())
        letters = grades.GetAllLettersInGrade(ParamTable::GetUpmostGrade());
    QStringList centres = LetterUtils::SplitLetters(letters);
    Random::Instance().Shuffle(centres);

    QList<QuestionEntry> puzzles;
    for (const QString& centre : std::as_const(centres)) {
        // Tested before composing, so a count of 0 or less gives no puzzles.
        if (puzzles.size() >= count)
            break;
        const LetterWordEntry words = table->Entries.value(centre);
        // The centre comes first in the Pre words and last in the Post words, so the other kanji
        // is at 1 and 0: for 学, 学校 yields 校 and 大学 yields 大. A centre without a puzzle is skipped,
        // so the result can be shorter than count.
        if (const auto markup = FourWordPuzzle::Compose(centre, kanjiAt(1, words.Pre), kanjiAt(0, words.Post))) {
            QuestionEntry& puzzle = puzzles.emplace_back();
            puzzle.QuestionString = *markup;
            puzzle.QuestionLetter = {centre};
        }
    }
    return puzzles;
}

bool KanjiWordManager::IsFourLetterQuestion(QStringView questionString)
{
    return questionString.contains(FourWordPuzzle::TAG_PREFIX);
}

QString KanjiWordManager::ConvertFourLetterQuestionToPlainWords(const QString& questionString)
{
    if (const std::optional<QStringList> words = FourWordPuzzle::ReadWords(questionString))
        return words->join(u", ");
    return QuestionText::ConvertToPlainString(questionString, Grade::OverTwo, true);
}
