/// The words that the drill sentences of one file ask of each kanji. A kanji's sentences ask different words: two
/// that ask 卒業 teach it once, while 卒業 and 卒業式 are two words.
#pragma once

#include "core/kanji/MorphemeTagger.h"
#include "tools/content/japanese/ReadText.h"

#include <QHash>

namespace content {

class BlankWords {
public:
    /// A word that more than one sentence asks, with the places of those sentences.
    struct Repeat {
        QString Word;
        QStringList Places;
    };

    /// The word is the blank with the kanji written on to it, as read; a kanji that stands alone is the word of the
    /// analyser in its dictionary form, so that 強い and 強める, or 悪い and 悪ふざけ, are two words.
    void Add(const ReadText& text, const QList<Morpheme>& morphemes, const QString& place);
    /// In the order they were first asked.
    [[nodiscard]] QList<Repeat> Repeats() const;

private:
    QHash<QString, QStringList> places;
    QStringList order;
};

} // namespace content
