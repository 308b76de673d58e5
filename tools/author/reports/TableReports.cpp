/*
 * Turns the game's tables into lines of text: sizes, gaps, faults, overlaps and plain listings.
 * Several reports walk `allKanji` and fetch words or readings through small helpers that give an
 * empty result where there is nothing. A missing entry is therefore silent in those reports and
 * shows up in `CheckKanjiCoverage`, which asks the managers itself. `CheckWords` passes each word
 * with its role to `CheckWordFormat`, and `CheckComponents` takes its names from the raw table
 * rows but their parts from `BushuManager`. Findings are returned to the caller, and an empty list
 * means there were none.
 */
#include "tools/author/reports/TableReports.h"

#include "core/ParamTable.h"
#include "core/kanji/KanjiServices.h"
#include "core/kanji/LetterUtils.h"
#include "core/questions/Markup.h"
#include "core/questions/QuestionText.h"
#include "handwriting/model/LetterModel.h"

#include <QJsonObject>

#include <algorithm>
#include <map>
#include <set>

namespace author {
namespace {

constexpr qsizetype MAX_COMPONENT_NAME_LENGTH = 3;
// Counted in pairs of words, one from each kanji, that differ only in that kanji. See
// `FindWordOverlaps`.
constexpr qsizetype MIN_REPORTED_OVERLAPS = 4;

QStringList allKanji()
{
    return LetterUtils::SplitLetters(KanjiGradeManager::Instance().GetAllLetters());
}

// Gives a copy, or an empty entry for a kanji that has none, so that callers can loop without a
// check for null.
LetterWordEntry wordsOf(const QString& kanji)
{
    const LetterWordEntry* entry = KanjiWordManager::Instance().GetWordEntry(kanji);
    return entry != nullptr ? *entry : LetterWordEntry();
}

QString plain(const QString& word)
{
    return QuestionText::ConvertToPlainString(word, Grade::OverTwo, true);
}

// On readings come before kun readings. The marker for a missing reading is removed after the
// split, so that a kanji with neither kind gives an empty list, which `CheckKanjiCoverage` tests
// for.
QStringList yomisOf(const QString& kanji)
{
    QStringList yomis;
    for (const YomiganaType type : {YomiganaType::OnYomi, YomiganaType::KunYomi})
        yomis += YomiganaManager::Instance().GetYomi(kanji, type).split(u", "_s);
    yomis.removeAll(YomiganaManager::NO_YOMI);
    return yomis;
}

} // namespace

QStringList CountGradeLetters()
{
    QStringList lines;
    for (const auto& [assignment, name] : {std::pair(KanjiAssignment::Post2020, u"Post2020"_s),
                                           {KanjiAssignment::Pre2020, u"Pre2020"_s},
                                           {KanjiAssignment::Jlpt, u"Jlpt"_s}}) {
        QString combined;
        for (const auto& [grade, letters] : KanjiGradeManager::Instance().GetTable(assignment).Letters) {
            lines << u"table name:%1, grade:%2, Num Letters:%3"_s.arg(name, ParamTable::GradeToMemberName(grade))
                         .arg(letters.size());
            combined += letters;
        }
        // The total is the length of the joined text, so a letter listed under two grades counts
        // twice.
        lines << u"Num Total Letters:%1"_s.arg(combined.size()) << u"Combined Letters:"_s + combined;
    }
    return lines;
}

// Each check stands alone, so one kanji can add up to six lines. The messages end in a space
// because the kanji is put right behind them.
QStringList CheckKanjiCoverage()
{
    QStringList gaps;
    for (const QString& kanji : allKanji()) {
        const auto require = [&](bool isPresent, const QString& message) {
            if (!isPresent)
                gaps << message + kanji;
        };
        require(!yomisOf(kanji).isEmpty(), u"Yomi is empty for "_s);
        require(!TranslationManager::Instance().GetLetterTranslation(kanji).isEmpty(), u"Translation is empty for "_s);
        require(BushuManager::Instance().GetBushu(kanji) != nullptr, u"No bushu found for "_s);
        require(KanjiWordManager::Instance().GetWordEntry(kanji) != nullptr, u"No word entry found for "_s);
        require(KanjiKakuManager::Instance().GetChunkEntry(kanji) != nullptr, u"No chunk entry found for "_s);
        require(KanjiKakuManager::Instance().GetKakuCount(kanji) > 0, u"No num kaku entry found for "_s);
    }
    return gaps;
}

QStringList CheckComponents()
{
    QStringList faults;
    for (const QJsonValue row : ReadTableRows(u"Common/kanji_radical"_s, u"RadicalEntries")) {
        const QString name = row[u"Radical"].toString();
        if (name.isEmpty())
            faults << u"Empty letter!"_s;
        if (name.size() > MAX_COMPONENT_NAME_LENGTH)
            faults << u"Letter length too long:"_s + name;

        // The groups of all parts in one list, duplicates included. The set below drops the
        // duplicates and sorts, so a difference in size means that some value occurs twice.
        QList<int> kakus;
        for (const SubRadicalEntry& component : BushuManager::Instance().GetSubRadicals(name, 1))
            kakus += component.KakuGroup;
        const std::set<int> distinct(kakus.begin(), kakus.end());
        if (std::ssize(distinct) != kakus.size())
            faults << u"Duplicate values found in combined_kaku for Radical: "_s + name;
        // Distinct whole numbers that start at 1 and end at their own count leave no gap. 1, 2, 4
        // fails because the largest is 4 and there are three; 1, 1, 2 passes here and is reported
        // only as a duplicate. The test for an empty set must come first, as the others read its
        // elements.
        if (distinct.empty() || *distinct.begin() != 1 || *distinct.rbegin() != std::ssize(distinct))
            faults << u"combined_kaku for Radical %1 is not a sequential list starting from 1"_s.arg(name);
    }
    return faults;
}

// Joins the faults found by `Markup` with those that depend on the word's role. `kanji` is the one
// whose entry lists the word.
QStringList CheckWordFormat(const QString& kanji, const QString& word, WordRole role)
{
    QStringList faults = Markup::CheckFormat(word).replaceInStrings(u"question_string:", u"w:");
    const auto require = [&](bool isKept, const QString& message) {
        if (!isKept)
            faults << message + u" w:"_s + word;
    };

    // The blanks in the order of the word, since the role fixes where `kanji` must stand.
    QStringList blanks;
    for (const Markup::Group& group : Markup::Parse(word).Groups) {
        require(!group.Yomi.isEmpty(), u"Yomi is empty"_s);
        // Example words may use kanji outside the target range; the two puzzle roles may not.
        require(role == WordRole::Ex || KanjiGradeManager::Instance().IsLetterKanjiInTargetRange(group.Kanji),
                u"Over Grade Kanji Letter found."_s);
        if (group.Type == Markup::Kind::Blank)
            blanks << group.Kanji.toString();
    }
    // A `Pre` word has its own kanji as the first blank, a `Post` word as the second: for 校 that
    // is 校長 and 学校. If there are too few blanks, `value` gives an empty string, and the word is
    // reported like any other mismatch.
    require(role != WordRole::Pre || blanks.value(0) == kanji, u"Pre Kanji Letter error."_s);
    require(role != WordRole::Post || blanks.value(1) == kanji, u"Post Kanji Letter error."_s);
    // Picks the faults by how their text begins, so it relies on the wording of
    // `Markup::CheckFormat`.
    if (role == WordRole::Ex) // 日曜日 is a fine example; only a puzzle word must not repeat a kanji.
        faults.removeIf([](const QString& fault) { return fault.startsWith(u"Duplicate"); });
    return faults;
}

// A kanji without a word entry adds nothing here.
QStringList CheckWords()
{
    QStringList faults;
    for (const QString& kanji : allKanji()) {
        const LetterWordEntry entry = wordsOf(kanji);
        for (const auto& [role, words] :
             {std::pair(WordRole::Pre, entry.Pre), {WordRole::Post, entry.Post}, {WordRole::Ex, entry.Ex}}) {
            for (const QString& word : words)
                faults += CheckWordFormat(kanji, word, role);
        }
    }
    return faults;
}

// Groups the words by what is left when their own kanji is blanked out, then pairs the kanji
// within each group. 学校 listed under 学 and 高校 under 高 both become "□校", which gives 学 and 高 one
// shared pair of words. Kanji that reach the minimum are reported.
QStringList FindWordOverlaps()
{
    // Words by their partner kanji and the side it stands on, such as "□校".
    std::map<QString, QList<std::pair<QString, QString>>> wordsByGap;
    for (const QString& kanji : allKanji()) {
        const LetterWordEntry entry = wordsOf(kanji);
        for (const QString& word : entry.Pre + entry.Post)
            wordsByGap[plain(word).replace(kanji, u"□"_s)].emplace_back(kanji, plain(word));
    }

    // The loops meet each pair in both orders, so an overlap is reported twice, once from either
    // side. The map keeps the result sorted by kanji.
    std::map<std::pair<QString, QString>, QStringList> overlaps;
    for (const auto& [gap, words] : wordsByGap) {
        for (const auto& [kanjiA, wordA] : words) {
            for (const auto& [kanjiB, wordB] : words) {
                // Leaves out a word paired with itself, and two words of the same kanji.
                if (kanjiA != kanjiB)
                    overlaps[{kanjiA, kanjiB}] << u"%1 & %2, "_s.arg(wordA, wordB);
            }
        }
    }

    QStringList lines;
    for (const auto& [pair, words] : overlaps) {
        if (words.size() >= MIN_REPORTED_OVERLAPS)
            lines << u"Overlap entry found:%1, %2, words:%3"_s.arg(pair.first, pair.second, words.join(QString()));
    }
    return lines;
}

// Words are not made unique: one that is listed under two kanji appears twice.
QStringList ListWordsInPlain()
{
    QStringList lines;
    for (const QString& kanji : allKanji()) {
        const LetterWordEntry entry = wordsOf(kanji);
        for (const QString& word : entry.Pre + entry.Post + entry.Ex)
            lines << plain(word);
    }
    return lines;
}

// The first letter is cut off before it is made plain. Readings that start alike would repeat it,
// so duplicates are removed at the end for each kanji.
QStringList ListFirstLetters()
{
    QStringList lines;
    for (const QString& kanji : allKanji()) {
        QString letters;
        for (const QString& yomi : yomisOf(kanji))
            letters += LetterUtils::ConvertToPlain(LetterUtils::ReguralizeLetters(yomi, true, false).left(1));
        lines << kanji + u',' + LetterUtils::RemoveDuplicates(letters);
    }
    return lines;
}

// An entry that is connected to the one before continues the same kaku, so only the unconnected
// ones are counted: flags of false, true, false give 2. A letter whose model cannot be loaded
// falls back to a default one and still gets its line.
QStringList CountKakus(const QString& letters)
{
    QStringList lines;
    for (const QString& kanji : letters.isEmpty() ? allKanji() : LetterUtils::SplitLetters(letters)) {
        const auto segments = LetterModel::Load(kanji).value_or(LetterModel()).StrokeEntries;
        lines << u"%1,%2"_s.arg(kanji).arg(std::ranges::count(segments, false, &StrokePathEntry::IsConnectedToPrev));
    }
    return lines;
}

} // namespace author
