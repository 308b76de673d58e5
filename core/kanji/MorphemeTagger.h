/// Splits Japanese text into morphemes with MeCab and the IPA dictionary, reporting where each one stands in the text.
#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace MeCab {
class Tagger;
}

struct Morpheme {
    qsizetype Start = 0; ///< Index in the analysed text. Blanks and line feeds belong to no morpheme.
    QString Surface;
    QString Reading;      ///< In hiragana; empty for a word that the dictionary lacks.
    QString BaseForm;     ///< The dictionary form of an inflected word; the surface for an unknown one.
    QString PartOfSpeech; ///< Such as 名詞.
    QString Subclass;     ///< Such as 固有名詞.
    int Cost = 0;         ///< The rarer the word, the higher.

    [[nodiscard]] qsizetype End() const { return Start + Surface.size(); }
    [[nodiscard]] bool Inflects() const
    {
        return PartOfSpeech == u"動詞" || PartOfSpeech == u"形容詞" || PartOfSpeech == u"助動詞";
    }
    [[nodiscard]] bool Covers(qsizetype index) const { return index >= Start && index < End(); }
};

/// Where the phrases of a text begin (its bunsetsu: a word that stands on its own with the particles, endings and
/// suffixes that lean on it), as indexes into the text, from the second phrase on. A line of a sentence breaks well
/// only there: never inside a word's okurigana, a verb's endings or a compound noun.
[[nodiscard]] QList<qsizetype> PhraseStarts(const QList<Morpheme>& morphemes);

class MorphemeTagger {
public:
    MorphemeTagger();
    ~MorphemeTagger();
    Q_DISABLE_COPY_MOVE(MorphemeTagger)

    /// Nothing when the dictionary could not be opened, which is logged once.
    [[nodiscard]] QList<Morpheme> Parse(const QString& text) const;

private:
    std::unique_ptr<MeCab::Tagger> tagger;
};
