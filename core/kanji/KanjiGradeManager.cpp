/*
 * Looks up kanji grades in one of three tables, and lists, picks and sorts letters by them. Each
 * table holds the same data twice: letters by grade for listing, and grade by letter for lookup.
 * The queries go through current(), while GetTable gives a table by its assignment. Sorting means
 * walking a table's own letter order and keeping what was asked for.
 */
#include "core/kanji/KanjiGradeManager.h"

#include "core/ParamTable.h"
#include "core/kanji/LetterUtils.h"
#include "engine/Random.h"
#include "engine/Text.h"

#include <QJsonObject>
#include <QSet>

namespace {

KanjiGradeTable loadTable(const QString& resource)
{
    KanjiGradeTable table;
    for (const QJsonValue row : ReadTableRows(resource, u"KanjiGradeEntries")) {
        const Grade grade = ParamTable::StringToGrade(row[u"Grade"].toString());
        const QString letters = row[u"Letters"].toString();
        // emplace keeps the first row of a grade; a later row with the same grade does not replace
        // it.
        table.Letters.emplace(grade, letters);
        for (const QChar letter : letters)
            table.Grades.insert(letter, table.Grades.value(letter, grade));
    }
    return table;
}

/// The letters of `order` that are among `wanted`.
QStringList inOrderOf(QStringView order, const QStringList& wanted)
{
    // Sorting also filters: with the order "ABC", the wanted letters B, A, B, X give A, B. Repeats
    // collapse and letters missing from `order` disappear.
    const QSet<QString> kept(wanted.begin(), wanted.end());
    QStringList sorted = LetterUtils::SplitLetters(order);
    sorted.removeIf([&](const QString& letter) { return !kept.contains(letter); });
    return sorted;
}

} // namespace

KanjiGradeManager::KanjiGradeManager()
    : kanjiGradeTable([] { return loadTable(u"Common/kanji_grade"_s); }),
      kanjiGradeTablePre2020([] { return loadTable(u"Common/kanji_grade_pre2020"_s); }),
      kanjiGradeTableJlpt([] { return loadTable(u"Common/kanji_grade_jlpt"_s); })
{
}

const KanjiGradeTable& KanjiGradeManager::GetTable(KanjiAssignment assignment) const
{
    switch (assignment) {
    case KanjiAssignment::Pre2020: return *kanjiGradeTablePre2020;
    case KanjiAssignment::Jlpt: return *kanjiGradeTableJlpt;
    // Any assignment without a case of its own gets the main table.
    default: return *kanjiGradeTable;
    }
}

Grade KanjiGradeManager::GetLetterGrade(QStringView letter) const
{
    // OverTwo doubles as the answer for "not in the table". Empty text and anything longer than
    // one UTF-16 unit get it without a lookup.
    return letter.size() == 1 ? current().Grades.value(letter.front(), Grade::OverTwo) : Grade::OverTwo;
}

bool KanjiGradeManager::IsLetterKanjiInTargetRange(QStringView letter) const
{
    return GetLetterGrade(letter) != Grade::OverTwo;
}

QString KanjiGradeManager::GetAllLettersInGrade(Grade grade) const
{
    const auto row = current().Letters.find(grade);
    return row == current().Letters.end() ? QString() : row->second;
}

QString KanjiGradeManager::GetAllLettersInGradeGroup(GradeGroup group) const
{
    QString letters;
    // The letters follow the order in which the group lists its grades; a grade without a row adds
    // nothing.
    for (const Grade grade : ParamTable::GetGradesFromGradeGroup(group))
        letters += GetAllLettersInGrade(grade);
    return letters;
}

QString KanjiGradeManager::GetAllLetters() const
{
    QString letters;
    for (const auto& [grade, row] : current().Letters)
        letters += row;
    return letters;
}

QStringList KanjiGradeManager::GetRandomLettersInGrade(Grade grade, int count) const
{
    QStringList letters = LetterUtils::SplitLetters(GetAllLettersInGrade(grade));
    Random::Instance().Shuffle(letters);
    // mid() takes a negative length to mean "the rest", so without the clamp a count of -1 would
    // return the whole grade. A count above the grade's size returns all its letters.
    return letters.mid(0, std::max(0, count));
}

QString KanjiGradeManager::GetRandomLetterInAllGrades() const
{
    QStringList rows;
    for (const auto& [grade, row] : current().Letters)
        rows << row;
    // An empty table gives empty text instead of a pick from an empty list.
    if (rows.isEmpty())
        return {};
    // Picks a row first and a letter within it second, so the length of a row affects how likely
    // each of its letters is.
    return Random::Instance().Pick(Random::Instance().Pick(rows));
}

QString KanjiGradeManager::SortKanjiStringByGradeEntry(QStringView letters, Grade grade) const
{
    return LetterUtils::ListToString(SortKanjiListByGradeEntry(LetterUtils::SplitLetters(letters), grade));
}

QStringList KanjiGradeManager::SortKanjiListByGradeEntry(const QStringList& letters, Grade grade) const
{
    // Letters of other grades are dropped, not moved to the end.
    return inOrderOf(GetAllLettersInGrade(grade), letters);
}

QStringList KanjiGradeManager::SortKanjiListByGradeEntry(const QStringList& letters) const
{
    // Here the order runs through all grades, so only letters outside the table drop out.
    return inOrderOf(GetAllLetters(), letters);
}
