#include "tools/content/tables/TaughtReadings.h"

#include "core/kanji/LetterUtils.h"

#include <QJsonArray>

#include <algorithm>

namespace content {
namespace {

/// A use in our own sentences says more about what a learner meets than one more newspaper word.
constexpr int WEIGHT_OF_USE = 3;
constexpr int WEIGHT_OF_OWN_WORD = 3;
constexpr int MIN_COMPOUNDS_FOR_KUN = 3;
constexpr int MIN_RARE_WORDS_FOR_FIRST_ON = 8;
constexpr qsizetype MAX_KUN_READINGS = 8;

struct Evidence {
    KanjiReading Reading;
    bool IsOwnWord = false;       ///< The kanji and the okurigana make a word by themselves.
    bool IsInDerivedWord = false; ///< The stem starts a word with other okurigana, as す does 好き.
    int Compounds = 0;
    int Weight = 0;
};

Evidence weigh(QChar kanji, const KanjiFacts& facts, qsizetype index, const Vocabulary& vocabulary)
{
    Evidence evidence{facts.Readings[index]};
    const KanjiReading& reading = evidence.Reading;
    for (const KnownWord* word : vocabulary.WordsWith(kanji)) {
        const Share& share = word->Shares[word->Spelling.indexOf(kanji)];
        if (!word->IsWrittenInKanji())
            continue;
        if (!reading.IsOn && word->Spelling == kanji + reading.Okurigana && share.Sound == reading.Stem) {
            evidence.IsOwnWord = true;
            evidence.Weight += WEIGHT_OF_OWN_WORD + WEIGHT_OF_USE * word->Uses;
        } else if (!reading.IsOn && share.Sound == reading.Stem && word->Spelling.startsWith(kanji) &&
                   word->Spelling.size() > 1 && !LetterUtils::IsKanjiLetterIncluded(word->Spelling.sliced(1))) {
            evidence.IsInDerivedWord = true;
        } else if (share.Reading == index && reading.Okurigana.isEmpty() &&
                   !LetterUtils::IsLetterHiragana(word->Spelling.mid(word->Spelling.indexOf(kanji) + 1, 1))) {
            ++evidence.Compounds;
            evidence.Weight += 1 + WEIGHT_OF_USE * word->Uses;
        }
    }
    return evidence;
}

/// Whether `reading` follows from `other` by a rule that a learner knows anyway.
bool isDerived(const Evidence& reading, const KanjiReading& other)
{
    const QString sound = reading.Reading.Stem + reading.Reading.Okurigana;
    const QString otherSound = other.Stem + other.Okurigana;
    if (reading.Reading.IsOn || other.IsOn || reading.Reading == other)
        return false;
    const bool isNounOfItsOwn = reading.IsOwnWord && reading.Reading.Okurigana.isEmpty();
    const QString unvoiced = LetterUtils::ConvertToPlain(sound.left(1)) + sound.mid(1);
    const bool isVoiced = unvoiced != sound && (unvoiced == otherSound || unvoiced == other.NounForm());
    const bool isInflected = sound == other.NounForm() || sound == other.Stem ||
                             (otherSound.endsWith(u'い') && sound == otherSound.chopped(1) + u'く');
    return isVoiced || (isInflected && !isNounOfItsOwn);
}

QList<Evidence> attestedReadings(QChar kanji, const KanjiFacts& facts, const Vocabulary& vocabulary)
{
    QList<Evidence> attested;
    QList<Evidence> stems;
    for (qsizetype i = 0; i < facts.Readings.size(); ++i) {
        const Evidence evidence = weigh(kanji, facts, i, vocabulary);
        const bool isMainOn = i == 0 && vocabulary.CountRareWords(kanji, i) >= MIN_RARE_WORDS_FOR_FIRST_ON;
        const bool isAttested = evidence.Reading.IsOn
                                    ? evidence.Compounds > 0 || isMainOn
                                    : evidence.IsOwnWord || evidence.Compounds >= MIN_COMPOUNDS_FOR_KUN;
        if (facts.Withheld.contains(evidence.Reading))
            continue;
        if (isAttested || facts.Required.contains(evidence.Reading))
            attested << evidence;
        else if (evidence.IsInDerivedWord)
            stems << evidence;
    }
    for (const Evidence& stem : std::as_const(stems)) {
        if (std::ranges::none_of(attested,
                                 [&](const Evidence& each) { return each.Reading.Stem == stem.Reading.Stem; }))
            attested << stem;
    }
    return attested;
}

QList<KanjiReading> chooseReadings(QChar kanji, const KanjiFacts& facts, const Vocabulary& vocabulary)
{
    QList<Evidence> attested = attestedReadings(kanji, facts, vocabulary);
    std::ranges::stable_sort(attested, std::greater(),
                             [](const Evidence& each) { return std::pair(each.Reading.IsOn, each.Weight); });

    QList<KanjiReading> readings;
    QStringList kunSounds;
    for (const Evidence& evidence : std::as_const(attested)) {
        const KanjiReading& reading = evidence.Reading;
        const QString sound = reading.Stem + reading.Okurigana;
        const bool isRedundant =
            kunSounds.contains(sound) || kunSounds.size() >= MAX_KUN_READINGS ||
            std::ranges::any_of(attested, [&](const Evidence& other) { return isDerived(evidence, other.Reading); });
        if (isRedundant && !facts.Required.contains(reading))
            continue;
        readings << reading;
        if (!reading.IsOn)
            kunSounds << sound;
    }
    return readings.isEmpty() ? facts.Readings.mid(0, 1) : readings;
}

} // namespace

void WriteReadings(Step& step, const QString& letters, const KanjiDictionary& dictionary, const Vocabulary& vocabulary)
{
    QJsonArray rows;
    for (const QChar kanji : letters) {
        QStringList texts;
        QString firstLetters;
        for (const KanjiReading& reading : chooseReadings(kanji, dictionary[kanji], vocabulary)) {
            texts << reading.ToText();
            firstLetters += LetterUtils::ConvertToPlain(reading.Stem.left(1));
        }
        if (texts.isEmpty())
            step.Fail(kanji, u"has no reading: see data/kanji/readings.tsv"_s);
        rows << QJsonObject{{u"Letter"_s, QString(kanji)},
                            {u"Yomi"_s, texts.join(u',')},
                            {u"FL"_s, LetterUtils::RemoveDuplicates(firstLetters)}};
    }
    step.WriteJson(u"Common/kanji_yomigana"_s, {{u"RawLetterYomiganaEntries"_s, rows}});
}

} // namespace content
