/*
 * Converts lines between plain text and question markup, and reports where question sentences ask
 * for a kanji. Readings come from `YomiganaManager` and blanks are written by `Markup`, while
 * removing markup is done by a scanner of its own that checks the brackets on the way. The usage
 * report walks the grades and hands the entries of one kanji at a time to `DescribeUsage`.
 * Problems go to the log and the work carries on, so a result may come from faulty input. The
 * functions keep no state between calls.
 */
#include "tools/author/reports/SentenceTools.h"

#include "core/ParamTable.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/kanji/LetterUtils.h"
#include "core/kanji/YomiganaManager.h"
#include "core/questions/Markup.h"
#include "core/questions/QuestionFile.h"
#include "core/questions/QuestionText.h"
#include "engine/Log.h"

namespace author {
namespace {

// This grade itself still passes, as only greater values are reported. What counts as harder thus
// hangs on the order of the `Grade` values.
constexpr Grade HARDEST_EXPECTED_BLANK = Grade::Four;

void checkBlankGrade(QChar kanji, const QString& lineSoFar)
{
    const Grade grade = KanjiGradeManager::Instance().GetLetterGrade(QStringView(&kanji, 1));
    if (grade > HARDEST_EXPECTED_BLANK) {
        Log::Error(u"Over grade letter found:%1, letter:%2letter grade:%3, grade_int:%4"_s.arg(
            lineSoFar, kanji, ParamTable::GradeToMemberName(grade), QString::number(ParamTable::GradeToInt(grade))));
    }
}

// Scans once, with `opener` as the index of the open bracket, or -1 outside a group, and
// `isInReading` set from a group's comma to its end. "(学,がく)[校,こう]" gives "学校", and only 校 has its
// grade checked, because square brackets mark a blank.
QString stripLine(const QString& line)
{
    QString stripped;
    qsizetype opener = -1;
    bool isInReading = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar letter = line[i];
        // Logs the line up to and including the letter at fault. The numbers mean: 1, a group
        // opened inside another; 2, a bracket closed that was not open; 3, a comma in the wrong
        // place. Scanning goes on afterwards.
        const auto require = [&](bool isKept, int error) {
            if (!isKept)
                Log::Error(u"format error 0%1:%2"_s.arg(QString::number(error), line.first(i + 1)));
        };
        if (letter == u'[' || letter == u'(') {
            require(opener < 0, 1);
            opener = i;
            isInReading = false;
        } else if (letter == u']' || letter == u')') {
            require(opener >= 0, 2);
            opener = -1;
            isInReading = false;
        } else if (letter == u',' && opener >= 0) {
            // A group holds a single letter, so its comma stands two places after the opener. In
            // "[学校,がっこう]" it stands at 3 instead of 2, which is logged, yet the line still becomes
            // "学校". A comma outside a group is ordinary text and is kept.
            require(i == opener + 2, 3);
            isInReading = true;
        } else if (!isInReading) {
            stripped += letter;
            if (opener >= 0 && line[opener] == u'[')
                checkBlankGrade(letter, line.first(i + 1));
        }
    }
    return stripped;
}

// Only the script of the first unit is looked at, so `letter` must not be empty.
bool isKanaOrLatin(const QString& letter)
{
    return LetterUtils::IsLetterHiragana(letter) || LetterUtils::IsLetterKatakana(letter) ||
           letter.front().script() == QChar::Script_Latin;
}

} // namespace

QStringList MarkUpLines(const QStringList& lines)
{
    QStringList converted;
    for (const QString& line : lines)
        converted << YomiganaManager::Instance().ConvertToStringWithYomigana(line, {});
    return converted;
}

// "校,学校へ行く,校長" gives two results, both with 校 as the kanji. Empty cells are skipped and a line
// without a comma gives nothing, so results do not match the input line by line.
QStringList MarkUpCsv(const QStringList& lines)
{
    QStringList converted;
    for (const QString& line : lines) {
        for (const QString& sentence : line.section(u',', 1).split(u',', Qt::SkipEmptyParts))
            converted << YomiganaManager::Instance().ConvertToStringWithYomigana(sentence, line.section(u',', 0, 0));
    }
    return converted;
}

QStringList BracketLines(const QStringList& lines)
{
    QStringList converted;
    for (const QString& line : lines) {
        // A reference to the new last element, filled in place. It would dangle if something else
        // were appended to `converted` while the line is being built.
        QString& markup = converted.emplace_back();
        for (const QString& letter : LetterUtils::SplitLetters(line))
            markup += isKanaOrLatin(letter) ? letter : Markup::Write(Markup::Kind::Blank, letter, {});
    }
    return converted;
}

QStringList StripMarkup(const QStringList& lines)
{
    QStringList stripped;
    for (const QString& line : lines)
        stripped << stripLine(line);
    return stripped;
}

QStringList ListPunsInPlain()
{
    const QuestionFile puns(QuestionFile::NameForGenre(Genre::Puns));
    QStringList lines;
    for (const QuestionEntry& entry : puns.Entries())
        lines << QuestionText::ConvertToPlainString(entry.QuestionString, Grade::OverTwo, true);
    return lines;
}

// Counts blanks, not sentences: one that asks for the kanji twice is listed twice. Two blanks read
// こう give "2:[こう][こう]", followed by the sentences, each indented by a tab. Without a match the
// result is the single line "0:" and an error is logged.
QStringList DescribeUsage(const QString& kanji, const QList<QuestionEntry>& entries)
{
    QString answers;
    QStringList sentences;
    for (const QuestionEntry& entry : entries) {
        for (const Markup::Group& group : Markup::Parse(entry.QuestionString).Groups) {
            if (group.Type == Markup::Kind::Blank && group.Kanji == kanji) {
                answers += u"[%1]"_s.arg(group.Yomi);
                sentences << u'\t' + entry.QuestionString;
            }
        }
    }
    if (sentences.isEmpty())
        Log::Error(u"no usage found for letter:"_s + kanji);
    return QStringList{QString::number(sentences.size()) + u':' + answers} + sentences;
}

QStringList ReportKanjiUsage(const QString& suppressedLetters)
{
    const QString rule(43, u'-');
    // Opened once and used for all grades.
    const QuestionFile file(QuestionFile::NAME_STANDARD.toString());
    const YomiganaManager& yomigana = YomiganaManager::Instance();
    QStringList lines;
    for (const Grade grade : ParamTable::GetGrades()) {
        const QString letters = KanjiGradeManager::Instance().GetAllLettersInGrade(grade);
        // This is the size of the whole grade; the suppressed letters are taken out only below.
        Log::Info(u"Grade:%1, letters in grade:%2"_s.arg(ParamTable::GradeToInt(grade)).arg(letters.size()));
        lines << rule << u"--------------- %1 ---------------"_s.arg(ParamTable::GradeToKey(grade)) << rule;
        for (const QString& kanji : LetterUtils::SplitLetters(LetterUtils::RemoveLetters(letters, suppressedLetters))) {
            lines << u"%1 : %2, %3"_s.arg(kanji, yomigana.GetYomi(kanji, YomiganaType::OnYomi),
                                          yomigana.GetYomi(kanji, YomiganaType::KunYomi));
            // The empty string leaves a blank line between one kanji and the next.
            lines << DescribeUsage(kanji, file.EntriesForLetter(kanji)) << QString();
        }
    }
    return lines;
}

} // namespace author
