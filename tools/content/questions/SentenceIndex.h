/// Where each sentence of the question files stands. A sentence is asked from one file only: a learner would otherwise
/// meet a school sentence again as a proficiency one, and a level would lend its sentences to another.
#pragma once

#include "core/kanji/MorphemeTagger.h"
#include "tools/content/japanese/ReadText.h"

#include <QHash>

namespace content {

class SentenceIndex {
public:
    /// Files the sentence under the way it reads and under its words, so that the same sentence in another spelling
    /// (kana for a kanji, another blank, other punctuation or line breaks), tense or politeness is found. Returns the
    /// place where it already stood, or "" when this is its first place.
    QString Add(const ReadText& text, const QList<Morpheme>& morphemes, const QString& place);

private:
    QHash<QString, QString> places;
};

} // namespace content
