/*
 * Lists for each kanji the sounds that its readings can take in a compound, then splits a word's
 * reading by trying them letter by letter and backtracking. The order of a kanji's sounds matters,
 * because the first split that fits the whole word is returned.
 */
#include "tools/content/japanese/ReadingAligner.h"

#include "core/kanji/LetterUtils.h"

namespace content {
namespace {

// Paired by index with `VOICED`. The は row and ち, つ occur twice because each has two counterparts,
// such as ば and ぱ.
constexpr QStringView UNVOICED = u"かきくけこさしすせそたちつてとはひふへほはひふへほちつ";
constexpr QStringView VOICED = u"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽじず";
constexpr QStringView DOUBLING_ENDINGS = u"きくちつう";

QList<Share> soundsOf(const QList<KanjiReading>& readings)
{
    QList<Share> sounds;
    // Readings without okurigana first, so that a stem is only taken for a verb's when nothing else explains it.
    for (const bool hasOkurigana : {false, true}) {
        for (qsizetype i = 0; i < readings.size(); ++i) {
            if (readings[i].Okurigana.isEmpty() != hasOkurigana && !readings[i].Stem.isEmpty())
                sounds << Share{readings[i].Stem, i};
        }
    }
    for (qsizetype i = 0; i < readings.size(); ++i) {
        if (const QString noun = readings[i].NounForm(); !noun.isEmpty())
            sounds << Share{noun, i};
    }
    // Loops over a copy because `sounds` grows meanwhile. A one-letter reading is left out, as
    // only っ would remain of it.
    for (const Share& plain : QList<Share>(sounds)) {
        if (plain.Sound.size() > 1 && DOUBLING_ENDINGS.contains(plain.Sound.back()))
            sounds << Share{plain.Sound.chopped(1) + u'っ', plain.Reading};
    }
    // Runs after the doubling so that both changes can combine: こく has given こっ, and now ごく and ごっ
    // follow.
    for (const Share& plain : QList<Share>(sounds)) {
        for (qsizetype i = 0; (i = UNVOICED.indexOf(plain.Sound.front(), i)) >= 0; ++i)
            sounds << Share{VOICED[i] + plain.Sound.sliced(1), plain.Reading};
    }
    return sounds;
}

} // namespace

bool TakesReading(QChar letter)
{
    return LetterUtils::IsLetterKanji(letter) || letter == ITERATION_MARK;
}

ReadingAligner::ReadingAligner(const KanjiDictionary& dictionary, QList<KanjiReading> KanjiFacts::*readings)
{
    for (const auto& [kanji, facts] : dictionary.asKeyValueRange())
        sounds.insert(kanji, soundsOf(facts.*readings));
}

std::optional<QList<Share>> ReadingAligner::Align(QStringView spelling, QStringView reading) const
{
    QString letters = LetterUtils::ConvertKatakanaToHiragana(spelling.toString());
    // Going left to right lets a second mark in a row copy a letter already replaced. 人々 becomes
    // 人人, and ひとびと then splits into ひと and びと.
    for (qsizetype i = 1; (i = letters.indexOf(ITERATION_MARK, i)) > 0; ++i)
        letters[i] = letters[i - 1];

    QList<Share> shares;
    if (alignRest(letters, LetterUtils::ConvertKatakanaToHiragana(reading.toString()), shares))
        return shares;
    return std::nullopt;
}

bool ReadingAligner::alignRest(QStringView spelling, QStringView reading, QList<Share>& shares) const
{
    if (spelling.isEmpty())
        return reading.isEmpty();

    // A letter without an entry must be read as itself. A kanji whose chosen list of readings is
    // empty has an entry without sounds, so its word cannot be aligned.
    for (const Share& share : sounds.value(spelling.front(), {Share{spelling.front()}})) {
        if (!reading.startsWith(share.Sound))
            continue;
        shares << share;
        if (alignRest(spelling.sliced(1), reading.sliced(share.Sound.size()), shares))
            return true;
        shares.removeLast();
    }
    return false;
}

} // namespace content
