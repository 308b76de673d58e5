/*
 * Counts how often our own sentences use each word, then walks the dictionary and keeps the words
 * that are common or used and whose letters align with taught readings. The counts are keyed by
 * spelling and by the sound of the first kanji, and both passes must form that key alike for a
 * word to find its uses. Each word kept is stored once and filed by pointer under each of its
 * kanji.
 */
#include "tools/content/tables/Vocabulary.h"

#include "core/kanji/LetterUtils.h"
#include "tools/content/japanese/ReadText.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace content {
namespace {

/// How often each word occurs, by its dictionary form and then by the sound of its first kanji, which tells
/// homographs apart and does not change with inflection.
using Uses = QHash<QString, QHash<QString, int>>;

// Gives the length of the spelling when no letter takes a reading, so callers first make sure that
// there is a kanji.
qsizetype firstKanji(QStringView spelling)
{
    return std::ranges::find_if(spelling, TakesReading) - spelling.begin();
}

struct UseCounts {
    Uses All;
    /// In the school grades and the first two JLPT levels, whose words a school learner meets too.
    Uses School;
};

UseCounts countUses(Step& step, const MorphemeTagger& tagger)
{
    UseCounts counts;
    for (const QString& path :
         step.SourceFiles(u"data/questions/standard"_s) + step.SourceFiles(u"data/questions/jlpt"_s)) {
        const QString name = QFileInfo(path).baseName();
        const bool isForBeginners = name.startsWith(u"grade-"_s) || name == u"n5" || name == u"n4";
        for (const Row& row : step.ReadRows(path)) {
            const ReadText text(row[0]);
            const auto isKanjiAt = [&](qsizetype i) {
                return i >= 0 && i < text.Plain.size() && TakesReading(text.Plain[i]);
            };
            for (const Morpheme& word : tagger.Parse(text.Plain)) {
                if (!LetterUtils::IsKanjiLetterIncluded(word.Surface))
                    continue;
                // Sounds is indexed by position in the plain text, hence the word's start plus the
                // offset of its first kanji.
                const QString sound = text.Sounds[word.Start + firstKanji(word.Surface)];
                // The analyser cuts many two-kanji words in half, such as 三月 and 一人.
                const bool isHalf = word.Surface.size() == 1 && (isKanjiAt(word.Start - 1) || isKanjiAt(word.End()));
                // The half 三 of 三月 thus counts as 三月 under the sound of 三, and not as the word 三.
                const QString spelling = isHalf ? text.Plain.mid(word.Start, 2) : word.BaseForm;
                ++counts.All[spelling][sound];
                if (isForBeginners)
                    ++counts.School[spelling][sound];
            }
        }
    }
    return counts;
}

bool isIrregular(const Sense& sense)
{
    return std::ranges::any_of(std::array{u"io", u"iK", u"ik", u"oK", u"ok", u"arch", u"obs", u"obsc"},
                               [&](QStringView tag) { return sense.Tags.contains(tag); });
}

} // namespace

Vocabulary::Vocabulary(Step& step, const QString& letters, const KanjiDictionary& kanji,
                       const WordDictionary& dictionary)
{
    const QSet<QChar> taught(letters.begin(), letters.end());
    const auto isPlain = [&](QChar letter) {
        return taught.contains(letter) || LetterUtils::IsLetterHiragana(QStringView(&letter, 1));
    };
    const ReadingAligner aligner(kanji, &KanjiFacts::Taught);
    const UseCounts uses = countUses(step, tagger);

    for (const Word& word : dictionary.Words()) {
        // Shares the dictionary's letters without copying them. That is enough for the lookups in
        // this pass; `add` makes its own copy for the words it keeps.
        const QString spelling = QString::fromRawData(word.Spelling.data(), word.Spelling.size());
        const QHash<QString, int> usesBySound = uses.All.value(spelling);
        const bool isCandidate = word.IsCommon() || !usesBySound.isEmpty() || word.Spelling.size() <= 2;
        // Drops words written as they are read, spellings with a letter that is neither a taught
        // kanji nor hiragana, and readings that do not open in hiragana.
        if (!isCandidate || word.Spelling == word.Reading || !std::ranges::all_of(word.Spelling, isPlain) ||
            !LetterUtils::IsKanjiLetterIncluded(word.Spelling) || !LetterUtils::IsLetterHiragana(word.Reading.left(1)))
            continue;
        // No alignment means that the reading cannot be shared out among the letters by taught
        // readings, so the word is left out even if it is common.
        const std::optional<QList<Share>> shares = aligner.Align(word.Spelling, word.Reading);
        if (!shares)
            continue;

        // A rare reading of a common spelling can start with the same sound, as がくもん and がくぶん do.
        const auto sameSound = [&](const Word* other) { return other->Reading.startsWith(shares->front().Sound); };
        const QList<const Word*> homographs =
            usesBySound.isEmpty() ? QList<const Word*>() : dictionary.Spelt(word.Spelling);
        // Of the homographs that open with the same sound, the first listed gets the uses and the
        // others get 0. The test compares addresses, so `word` has to be a reference into the
        // dictionary and not a copy.
        const bool isMeant = !homographs.isEmpty() && *std::ranges::find_if(homographs, sameSound) == &word;
        const QString& sound = shares->at(firstKanji(word.Spelling)).Sound;
        const int useCount = isMeant ? usesBySound.value(sound) : 0;
        const int schoolUseCount = isMeant ? uses.School.value(spelling).value(sound) : 0;

        if (word.IsCommon() || useCount > 0)
            add(word, *shares, useCount, schoolUseCount);
    }
}

void Vocabulary::add(const Word& word, const QList<Share>& shares, int uses, int schoolUses)
{
    // The serial is the number of words kept so far: the first gets 0, and a word turned away
    // below leaves no gap.
    KnownWord known{word.Spelling.toString(),
                    shares,
                    word.English.toString(),
                    word.Senses().front(),
                    std::ssize(words),
                    uses,
                    schoolUses,
                    word.IsCommon(),
                    std::nullopt};
    // Only the first sense decides; irregular tags on later senses do not matter.
    if (isIrregular(known.MainSense))
        return;
    // A cost counts only when the analyser takes the whole spelling as one word with this very
    // reading. Otherwise it would measure the parts or a homograph.
    if (const QList<Morpheme> parsed = tagger.Parse(known.Spelling);
        parsed.size() == 1 && parsed[0].Reading == word.Reading)
        known.Cost = parsed[0].Cost;

    // Appending to a deque leaves its elements where they are, so the pointers filed earlier stay
    // valid; a vector would move them as it grows. The element is a copy, so the cost has to be
    // set before this line.
    words.push_back(known);
    // Without the duplicates, 日曜日 is filed under 日 once and not twice.
    for (const QChar letter : LetterUtils::RemoveDuplicates(known.Spelling)) {
        if (LetterUtils::IsLetterKanji(letter))
            wordsByKanji[letter] << &words.back();
    }
}

} // namespace content
