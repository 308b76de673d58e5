/// The words that a learner is likely to meet, filed under each of their kanji: those that the dictionary calls common
/// and those that our own sentences use, each letter read with a form of one of its taught readings. They decide which
/// examples are shown.
#pragma once

#include "core/kanji/MorphemeTagger.h"
#include "tools/content/japanese/ReadingAligner.h"
#include "tools/content/japanese/WordDictionary.h"

#include <deque>

namespace content {

struct KnownWord {
    QString Spelling;
    QList<Share> Shares; ///< One for each letter.
    QString English;     ///< Every sense, as the dictionary has them.
    Sense MainSense;
    qsizetype Serial = 0;  ///< In dictionary order.
    int Uses = 0;          ///< In our sentences.
    int SchoolUses = 0;    ///< In the sentences for beginners: the school grades, N5 and N4.
    bool IsCommon = false; ///< Marked so in the dictionary.
    /// The analyser's measure of rarity; none when it does not know the word with this reading.
    std::optional<int> Cost;

    /// Written this way in everyday text, and not mostly in kana.
    [[nodiscard]] bool IsWrittenInKanji() const { return Uses > 0 || !MainSense.Tags.contains(u"uk"); }
};

class Vocabulary {
public:
    /// Keeps the words that have no kanji but `letters`.
    Vocabulary(Step& step, const QString& letters, const KanjiDictionary& kanji, const WordDictionary& dictionary);

    /// In dictionary order.
    [[nodiscard]] QList<const KnownWord*> WordsWith(QChar kanji) const { return wordsByKanji.value(kanji); }

private:
    void add(const Word& word, const QList<Share>& shares, int uses, int schoolUses);

    MorphemeTagger tagger;
    std::deque<KnownWord> words;
    QHash<QChar, QList<const KnownWord*>> wordsByKanji;
};

} // namespace content
