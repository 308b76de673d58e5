/*
 * Looks readings up in a table by kanji and joins them with the analyser's words to mark text up.
 * Text goes through the analyser word by word; the kana at a word's ends are set aside, and the
 * rest of its reading is shared among the remaining letters by scoring each possible split against
 * the table. The same table corrects the phrase starts that the analyser finds. While the manager
 * lives, `RichText` uses its analyser to find phrases.
 */
#include "core/kanji/YomiganaManager.h"

#include "core/ParamTable.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/kanji/LetterUtils.h"
#include "core/questions/Markup.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/look/RichText.h"

#include <QJsonObject>

#include <algorithm>

namespace {

// Bounds the random search, which might otherwise never end for a kanji whose readings no other
// kanji shares.
constexpr int MAX_DRAWS_FOR_SAME_YOMI = 200;
/// The ways to split a reading grow exponentially with the word; no word that is read as a whole is longer.
constexpr qsizetype MAX_LETTERS_TO_DISTRIBUTE = 9;

// Table readings and the shares of a word's reading both pass through here, so that they can be
// compared with a plain string match.
QString comparisonForm(const QString& yomi)
{
    return LetterUtils::ReguralizeLetters(yomi, true, true);
}

// Serves as the key for finding the most even split: the smaller the longest part, the more even
// the split. `parts` must not be empty, since the maximum of an empty range is undefined.
qsizetype longestPart(const QStringList& parts)
{
    return std::ranges::max(parts, {}, &QString::size).size();
}

QString markUpLetter(const QString& letter, const QString& yomi, bool isBlank)
{
    // A letter outside the target range goes out bare, and its share of the reading is dropped.
    if (!KanjiGradeManager::Instance().IsLetterKanjiInTargetRange(letter))
        return letter;
    return Markup::Write(isBlank ? Markup::Kind::Blank : Markup::Kind::Shown, letter, yomi);
}

/// The kana at either end of a word are read as they are written; what lies between shares the rest of the reading.
QString markUpWord(const QString& surface, const QString& reading, const QString& questionLetter)
{
    // No share may start with a small kana, so a word like 引っ越し is marked up in two halves.
    const qsizetype cut = surface.indexOf(u'っ', 1);
    // Both searches start at index 1, so a half that begins with っ is not cut there again and the
    // recursion ends. 引っ越し read ひっこし becomes 引 with ひ, and っ越し with っこし.
    if (const qsizetype readingCut = reading.indexOf(u'っ', 1); cut > 0 && readingCut > 0) {
        return markUpWord(surface.first(cut), reading.first(readingCut), questionLetter) +
               markUpWord(surface.sliced(cut), reading.sliced(readingCut), questionLetter);
    }

    // Katakana in the word would not match a reading in hiragana. The lengths measured on this
    // copy are applied to `surface`, so the conversion must keep one letter for one letter.
    const QString spelling = LetterUtils::ConvertKatakanaToHiragana(surface);
    const qsizetype prefix = std::ranges::mismatch(spelling, reading).in1 - spelling.begin();
    // The backward search stops at the prefix on both sides, so no kana is counted twice. お願い read
    // おねがい has prefix 1 and suffix 1, which leaves 願 with ねが.
    const qsizetype suffix =
        std::mismatch(spelling.rbegin(), spelling.rend() - prefix, reading.rbegin(), reading.rend() - prefix).first -
        spelling.rbegin();

    const QString letters = surface.sliced(prefix).chopped(suffix);
    // Kana between two kanji stay in `letters`: 食べ物 read たべもの matches at neither end, so all three
    // letters share the whole reading, and べ can score as its own reading.
    const QStringList parts = YomiganaManager::DistributeYomiToKanji(letters, reading.sliced(prefix).chopped(suffix));
    QString markup = surface.first(prefix);
    for (qsizetype i = 0; i < letters.size(); ++i)
        markup += markUpLetter(letters[i], parts[i], letters[i] == questionLetter);
    return markup + surface.last(suffix);
}

} // namespace

YomiganaManager::YomiganaManager() : yomiganaTable(loadTable), tagger([] { return std::make_unique<MorphemeTagger>(); })
{
    // The finder holds `this`, so the destructor has to take it back. An empty analysis is
    // reported as no answer rather than as a text without phrases.
    RichText::SetPhraseFinder([this](const QString& letters) -> std::optional<QList<qsizetype>> {
        const QList<Morpheme> morphemes = GetTagger().Parse(letters);
        if (morphemes.isEmpty())
            return std::nullopt;
        return PhraseStarts(morphemes);
    });
}

YomiganaManager::~YomiganaManager()
{
    RichText::SetPhraseFinder({});
}

QHash<QString, YomiganaManager::Entry> YomiganaManager::loadTable()
{
    QHash<QString, Entry> table;
    for (const QJsonValue row : ReadTableRows(u"Common/kanji_yomigana"_s, u"RawLetterYomiganaEntries")) {
        const QString letter = row[u"Letter"].toString();
        // As only the first row for a letter is kept, a duplicate cannot change readings already
        // loaded.
        if (table.contains(letter))
            Log::Error(u"Multiple yomigana entries found for letter:"_s + letter);
        else
            table.insert(letter, {row[u"Yomi"].toString(), row[u"FL"].toString()});
    }
    return table;
}

QString YomiganaManager::GetYomi(const QString& kanji, YomiganaType type) const
{
    if (LetterUtils::IsLetterHiragana(kanji) || LetterUtils::IsLetterKatakana(kanji))
        return kanji;
    // A missing kanji is logged but not fatal: the lookup below yields an empty entry, and the
    // answer is `NO_YOMI`.
    if (!yomiganaTable->contains(kanji))
        Log::Error(u"No yomi entry found for letter:"_s + kanji);

    QStringList yomis = yomiganaTable->value(kanji).Yomi.split(u',', Qt::SkipEmptyParts);
    // The script of a reading decides its type, so of "ガク,まな-ぶ" the on reading is "ガク" and the kun
    // reading "まな-ぶ".
    yomis.removeIf([type](const QString& yomi) { return GetYomiganaType(yomi) != type; });
    return yomis.isEmpty() ? NO_YOMI.toString() : yomis.join(YOMI_SEPARATOR);
}

qsizetype YomiganaManager::OkuriganaAfter(const QString& kanji, QStringView reading, QStringView following) const
{
    if (reading.isEmpty() || following.isEmpty() || !LetterUtils::IsLetterHiragana(following.first(1)) ||
        !yomiganaTable->contains(kanji))
        return 0;
    qsizetype longest = 0;
    bool standsAlone = false;
    bool takesOkurigana = false;
    for (const QString& each : yomiganaTable->value(kanji).Yomi.split(u',', Qt::SkipEmptyParts)) {
        const QString yomi = each.trimmed();
        const qsizetype dash = yomi.indexOf(u'-');
        // Only readings whose stem, the part before the dash, equals `reading` count. One without
        // a dash shows that the stem also stands alone.
        if (QStringView(yomi).first(dash < 0 ? yomi.size() : dash) != reading)
            continue;
        if (dash < 0) {
            standsAlone = true;
            continue;
        }
        takesOkurigana = true;
        const QStringView okurigana = QStringView(yomi).sliced(dash + 1);
        qsizetype shared = 0;
        // A shared beginning is enough, because inflection changes the rest: for たの-しい before しからず
        // only し is shared, which gives 1.
        while (shared < okurigana.size() && shared < following.size() && okurigana[shared] == following[shared])
            ++shared;
        longest = std::max(longest, shared);
    }
    // With only み-る and み-せる for 見, わたす shares nothing, yet み never stands alone, so one kana is
    // kept. Had the table a plain み as well, the answer would be 0.
    return longest > 0 ? longest : takesOkurigana && !standsAlone ? 1 : 0;
}

std::optional<QList<qsizetype>> YomiganaManager::FindPhrases(const QString& letters, const QStringList& readings) const
{
    const QList<Morpheme> morphemes = GetTagger().Parse(letters);
    // Blank text has no morphemes either, but that is a valid result and not a failure of the
    // analyser.
    if (morphemes.isEmpty() && !letters.trimmed().isEmpty())
        return std::nullopt;
    QList<qsizetype> starts = PhraseStarts(morphemes);
    // Letters and readings are paired by index; a position past the end of `readings` counts as
    // having none, and so keeps no kana. The last letter is left out, as nothing follows it.
    for (qsizetype i = 0; i + 1 < letters.size(); ++i) {
        QStringView reading = readings.value(i);
        // A blank's reading may carry the mark of a hint that stays.
        if (reading.startsWith(Markup::PERMANENT_HINT))
            reading = reading.sliced(Markup::PERMANENT_HINT.size());
        const qsizetype kept = OkuriganaAfter(letters.mid(i, 1), reading, QStringView(letters).sliced(i + 1));
        // Removes the starts that fall inside the okurigana. With a kanji at 0 and `kept` 1, a
        // start at 1 goes while those at 0 and 2 stay.
        starts.removeIf([&](qsizetype start) { return start > i && start <= i + kept; });
    }
    return starts;
}

YomiganaType YomiganaManager::GetYomiganaType(QStringView yomigana)
{
    // A reading may open with a full-width bracket; the kana after it then decides the type.
    const QStringView first = yomigana.mid(yomigana.startsWith(u'（') ? 1 : 0, 1);
    return LetterUtils::IsLetterKatakana(first) ? YomiganaType::OnYomi : YomiganaType::KunYomi;
}

QStringList YomiganaManager::GetReguralizedYomis(const QString& kanji) const
{
    const QString all = GetYomi(kanji, YomiganaType::OnYomi) + u',' + GetYomi(kanji, YomiganaType::KunYomi);
    QStringList yomis;
    for (const QString& yomi : all.split(u',')) {
        // `GetYomi` joins with a comma and a space, hence the trimming. A type without readings
        // comes as "-", whose stem is empty.
        const QString stem = comparisonForm(yomi.trimmed().section(u'-', 0, 0));
        yomis << stem;
        if (stem.size() > 1 && stem.endsWith(u'く'))
            yomis << stem.chopped(1) + u'つ'; // がく is heard as がっ in 学校.
    }
    return yomis;
}

QStringList YomiganaManager::DistributeYomiToKanji(const QString& letters, const QString& combinedYomi)
{
    QList<QStringList> candidates;
    if (letters.size() <= MAX_LETTERS_TO_DISTRIBUTE) {
        candidates = LetterUtils::GetAllPartitions(combinedYomi, letters.size(), ParamTable::MaxYomiLengthPerKanji);
    }
    // Reached when the word is too long or its reading cannot be split that way. The first letter
    // then takes the whole reading and the others get empty parts, so callers can still index one
    // part per letter.
    if (candidates.isEmpty()) {
        QStringList parts{combinedYomi};
        parts.resize(letters.size());
        return parts;
    }

    QList<QStringList> yomisOfLetters;
    for (const QChar letter : letters)
        yomisOfLetters << Instance().GetReguralizedYomis(letter);

    // The most even split is the answer when no split scores at all.
    QStringList best = std::ranges::min(candidates, {}, longestPart);
    qsizetype bestScore = 0;
    for (const QStringList& parts : candidates) {
        qsizetype score = 0;
        for (qsizetype i = 0; i < parts.size(); ++i)
            score += yomisOfLetters[i].contains(comparisonForm(parts[i])) ? 1 : 0;
        // A tie keeps the earlier choice. If the table gives ガク and コウ, 学校 read がっこう takes がっ and
        // こう with a score of 2.
        if (score > bestScore) {
            bestScore = score;
            best = parts;
        }
    }
    return best;
}

QString YomiganaManager::ConvertToStringWithYomigana(const QString& text, const QString& questionLetter) const
{
    // Line break tags become real line breaks before the analysis, so that the analyser does not
    // see them as words. The positions it returns refer to `typed`, not to `text`.
    const QString typed = LetterUtils::ReplaceTagWithNewLines(text);
    QString markup;
    qsizetype copied = 0;
    for (const Morpheme& word : GetTagger().Parse(typed)) {
        if (!LetterUtils::IsKanjiLetterIncluded(word.Surface))
            continue;
        // `copied` marks how far `typed` has been written. Words without kanji are skipped here
        // and go out unchanged with the gap before the next marked word, or with the tail at the
        // end.
        markup += typed.sliced(copied, word.Start - copied) + markUpWord(word.Surface, word.Reading, questionLetter);
        copied = word.End();
    }
    return LetterUtils::ReplaceNewLinesWithTag(markup + typed.sliced(copied));
}

QString YomiganaManager::ConvertToQuestionFormat(const QString& text)
{
    QString markup;
    for (const QChar letter : LetterUtils::ReplaceNewLinesWithTag(text))
        markup += markUpLetter(letter, {}, false);
    return markup;
}

bool YomiganaManager::IsConnectionPrimitive(const QString& text, qsizetype index1, qsizetype index2) const
{
    // Where the analyser finds no morphemes, the answer is false.
    return std::ranges::any_of(GetTagger().Parse(text),
                               [&](const Morpheme& word) { return word.Covers(index1) && word.Covers(index2); });
}

QString YomiganaManager::GetRandomLetterWithSameYomi(const QString& kanji) const
{
    const auto other = [](YomiganaType type) {
        return type == YomiganaType::OnYomi ? YomiganaType::KunYomi : YomiganaType::OnYomi;
    };
    YomiganaType type = Random::Instance().Range(0, 101) <= 50 ? YomiganaType::KunYomi : YomiganaType::OnYomi;
    // The type is drawn at random; a kanji without readings of that type is searched by its other
    // one.
    if (GetYomi(kanji, type) == NO_YOMI)
        type = other(type);
    const QStringList yomis = GetYomi(kanji, type).split(YOMI_SEPARATOR.toString());

    QString candidate = kanji;
    for (int draw = 0; draw < MAX_DRAWS_FOR_SAME_YOMI; ++draw) {
        const QString drawn = KanjiGradeManager::Instance().GetRandomLetterInAllGrades();
        if (drawn == kanji)
            continue;
        // The latest draw is kept even when it does not match, so after the last try an unrelated
        // kanji is returned rather than none.
        candidate = drawn;
        const QString drawnYomis = GetYomi(drawn, type);
        if (std::ranges::any_of(yomis, [&](const QString& yomi) { return drawnYomis.contains(yomi); }))
            break;
    }
    return candidate;
}

bool YomiganaManager::IsFirstYomiLetterContainedInKanji(const QString& kanji, const QString& firstLetter) const
{
    // An unknown kanji has an empty entry, so it does not match any letter.
    return yomiganaTable->value(kanji).FirstLetters.contains(firstLetter);
}

QString YomiganaManager::GetAllLettersOfYomiWithFirstLetter(const QString& firstLetter) const
{
    return KanjiGradeManager::Instance().GetAllLetters().removeIf(
        [&](QChar kanji) { return !IsFirstYomiLetterContainedInKanji(kanji, firstLetter); });
}
