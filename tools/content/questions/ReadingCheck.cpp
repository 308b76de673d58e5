#include "tools/content/questions/ReadingCheck.h"

#include "core/kanji/LetterUtils.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace content {
namespace {

constexpr qsizetype MAX_WORD_LENGTH = 8;
constexpr QStringView NUMERALS = u"一二三四五六七八九十百千万億何数";
/// Where the table itself gives a listed word's reading: its appendix, a prefecture's name, a note, or a form of one
/// of its readings, as 来ない is of 来る.
constexpr std::array<QStringView, 4> TABLE_SOURCES = {u"appendix", u"prefecture", u"note", u"form"};

/// Whether a word may start or end before this letter: not between two kanji that the analyser keeps together.
bool isWordBoundary(const ReadText& text, const QList<Morpheme>& morphemes, qsizetype index)
{
    return std::ranges::none_of(morphemes, [&](const Morpheme& word) {
        return word.Covers(index - 1) && word.Covers(index) && !word.Reading.isEmpty() &&
               TakesReading(text.Plain[index - 1]) && TakesReading(text.Plain[index]);
    });
}

/// A kanji that the analyser sees with okurigana, so that it is no word by itself.
bool isInflectedStem(const QList<Morpheme>& morphemes, qsizetype index)
{
    return std::ranges::any_of(morphemes, [index](const Morpheme& word) {
        return word.Covers(index) && word.Covers(index + 1) && word.Inflects();
    });
}

} // namespace

ReadingCheck::ReadingCheck(Step& step, const KanjiDictionary& kanji, const WordDictionary& words)
    : kanji(kanji), words(words), aligner(kanji), taught(kanji, &KanjiFacts::Taught),
      elementary(kanji, &KanjiFacts::Elementary)
{
    for (const QString& path : step.SourceFiles(u"data/questions/reading_exceptions"_s)) {
        const bool isSchool = QFileInfo(path).baseName() == u"school";
        for (const Row& row : step.ReadRows(path)) {
            const std::pair word{row[0], LetterUtils::ConvertKatakanaToHiragana(row[1])};
            exceptions.insert(word);
            if (isSchool)
                schoolExceptions.insert(word);
            const QString source = row[3];
            if (source.isEmpty())
                continue;
            if (std::ranges::find(TABLE_SOURCES, QStringView(source)) == TABLE_SOURCES.end()) {
                step.Fail(row.Place,
                          u"%1 is no part of the table; say appendix, prefecture, note or form"_s.arg(source));
                continue;
            }
            tableWords.insert(word);
            if (isSchool)
                schoolTableWords.insert(word);
        }
    }
}

QStringList ReadingCheck::Check(const ReadText& text, const QList<Morpheme>& morphemes) const
{
    std::vector<bool> isDoubted;
    for (const QChar letter : text.Plain)
        isDoubted.push_back(TakesReading(letter));
    const auto hasDoubt = [&](qsizetype start, qsizetype end) {
        return std::find(isDoubted.begin() + start, isDoubted.begin() + end, true) != isDoubted.begin() + end;
    };
    const auto accept = [&](qsizetype start, qsizetype end) {
        std::fill(isDoubted.begin() + start, isDoubted.begin() + end, false);
    };

    for (const Morpheme& word : morphemes) {
        if (word.Reading == text.Reading(word.Start, word.End()) && isSharedSoundly(text, word.Start, word.End()))
            accept(word.Start, word.End());
    }
    // The analyser offers one reading of a homograph, and cuts some words in the wrong place.
    for (qsizetype start = 0; start < text.Plain.size(); ++start) {
        for (qsizetype end = start + 1; end <= std::min(start + MAX_WORD_LENGTH, text.Plain.size()); ++end) {
            if (!hasDoubt(start, end))
                continue;
            const bool isWord = isWordBoundary(text, morphemes, start) && isWordBoundary(text, morphemes, end);
            const bool isListed = (end > start + 1 || !isInflectedStem(morphemes, start)) &&
                                  words.Find(text.Spelling(start, end), text.Reading(start, end)) != nullptr &&
                                  isSharedSoundly(text, start, end);
            const bool isRegular =
                end == start + 1 && (isStemOfKunReading(text, start) || isCountingSound(text, start));
            if ((isWord && (isListed || isRegular)) || isException(text, start, end))
                accept(start, end);
        }
    }

    QStringList faults;
    for (const Morpheme& word : morphemes) {
        if (hasDoubt(word.Start, word.End())) {
            faults << u"no dictionary reads %1 as %2"_s.arg(
                word.Surface, text.Sounds.sliced(word.Start, word.Surface.size()).join(u'・'));
        }
    }
    return faults;
}

QStringList ReadingCheck::CheckBlanks(const ReadText& text, bool isSchoolGrade) const
{
    QStringList faults;
    for (const qsizetype blank : text.Blanks) {
        if (const QString fault = checkTaught(text, blank, isSchoolGrade); !fault.isEmpty())
            faults << u"the blank "_s + fault;
    }
    return faults;
}

QStringList ReadingCheck::CheckShown(const ReadText& text, bool isSchoolGrade) const
{
    QStringList faults;
    for (qsizetype i = 0; i < text.Plain.size(); ++i) {
        if (!TakesReading(text.Plain[i]) || text.Blanks.contains(i))
            continue;
        if (const QString fault = checkTaught(text, i, isSchoolGrade); !fault.isEmpty())
            faults << u"the shown "_s + fault;
    }
    return faults;
}

QString ReadingCheck::checkTaught(const ReadText& text, qsizetype index, bool isSchoolGrade) const
{
    // The iteration mark repeats the letter before it, in one of its forms, as in 人々.
    const qsizetype source = text.Plain[index] == ITERATION_MARK && index > 0 ? index - 1 : index;
    const QString letter = text.Spelling(source, source + 1);
    const QString& sound = text.Sounds[index];
    const KanjiFacts facts = kanji.value(letter.front());
    // A listed word vouches for a reading that the analyser or the aligner misses, such as お母さん's. In a school
    // grade only a word listed for the school grades does, such as 下手 or a prefecture's name, and it makes the
    // reading an elementary one: 竜宮城 and 息子 are of a later stage. A blank asks a reading of the table, so for a
    // blank only a word that the table gives in its appendix or its notes vouches; 壱岐 is a name.
    const bool isListed = text.Blanks.contains(index)
                              ? isInException(text, index, isSchoolGrade ? schoolTableWords : tableWords)
                              : isInException(text, index, isSchoolGrade ? schoolExceptions : exceptions);
    if (isListed)
        return {};
    if (!taught.Align(letter, sound)) {
        if (facts.Taught.isEmpty())
            return u"%1 reads %2, and is no kanji of data/kanji/readings.tsv"_s.arg(letter, sound);
        return u"%1 reads %2, a form of no reading in data/kanji/readings.tsv"_s.arg(letter, sound);
    }
    // A school sentence may show a kanji of a later stage, read as elementary school reads it; a kanji that
    // elementary school does not teach has no such reading, and any of the table's will do. A blank has to be one.
    const bool isElementaryAsked = !facts.Elementary.isEmpty() || text.Blanks.contains(index);
    if (isSchoolGrade && isElementaryAsked && !elementary.Align(letter, sound)) {
        return u"%1 reads %2, which elementary school does not teach: see data/kanji/school_readings.tsv"_s.arg(letter,
                                                                                                                sound);
    }
    return {};
}

bool ReadingCheck::isInException(const ReadText& text, qsizetype index, const QSet<Word>& listed) const
{
    return std::ranges::any_of(listed, [&](const std::pair<QString, QString>& exception) {
        const auto& [spelling, reading] = exception;
        for (qsizetype start = std::max<qsizetype>(0, index - spelling.size() + 1); start <= index; ++start) {
            const qsizetype end = start + spelling.size();
            if (end <= text.Plain.size() && text.Spelling(start, end) == spelling &&
                text.Reading(start, end) == reading)
                return true;
        }
        return false;
    });
}

bool ReadingCheck::isException(const ReadText& text, qsizetype start, qsizetype end) const
{
    return exceptions.contains({text.Spelling(start, end), text.Reading(start, end)});
}

/// Unless the word is read as a whole, each kanji's share has to be a reading of its own.
bool ReadingCheck::isSharedSoundly(const ReadText& text, qsizetype start, qsizetype end) const
{
    for (qsizetype i = start; i < end; ++i) {
        if (LetterUtils::IsLetterKanji(text.Plain[i]) && !aligner.Align(text.Spelling(i, i + 1), text.Sounds[i]))
            return !aligner.Align(text.Spelling(start, end), text.Reading(start, end));
    }
    return true;
}

/// The last letter of okurigana changes with inflection, so it is not compared.
bool ReadingCheck::isStemOfKunReading(const ReadText& text, qsizetype index) const
{
    const QStringView after = QStringView(text.Plain).sliced(index + 1);
    return LetterUtils::IsLetterHiragana(after.left(1)) &&
           std::ranges::any_of(kanji.value(text.Plain[index]).Readings, [&](const KanjiReading& reading) {
               return reading.Stem == text.Sounds[index] && !reading.Okurigana.isEmpty() &&
                      after.startsWith(reading.Okurigana.chopped(1));
           });
}

/// A numeral and its counter change each other's sound, as in 一杯 and 三本.
bool ReadingCheck::isCountingSound(const ReadText& text, qsizetype index) const
{
    const bool isCounting =
        NUMERALS.contains(text.Plain[index]) || (index > 0 && NUMERALS.contains(text.Plain[index - 1]));
    return isCounting && aligner.Align(text.Spelling(index, index + 1), text.Sounds[index]);
}

} // namespace content
