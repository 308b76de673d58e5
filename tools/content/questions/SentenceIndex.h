/// Where each sentence of the question files stands. A sentence is asked from one file only: a learner would otherwise
/// meet a school sentence again as a proficiency one, and a level would lend its sentences to another. Nor may a
/// sentence tell the scene of another again with one word changed.
#pragma once

#include "core/kanji/MorphemeTagger.h"
#include "tools/content/japanese/ReadText.h"

#include <QHash>

namespace content {

class SentenceIndex {
public:
    /// Two sentences that tell one scene, the earlier first.
    struct NearCopy {
        QString Earlier;
        QString Later;
        QString Text;
        QString EarlierText;
    };

    /// Two written sentences that end on the same verb or adjective and share another word that tells their scene.
    struct LooseCopy {
        QString Earlier;
        QString Later;
        QString Text;
        QString EarlierText;
        QString Predicate;
        QStringList Shared;
    };

    /// Files the sentence under the way it reads and under its words, so that the same sentence in another spelling
    /// (kana for a kanji, another blank, other punctuation or line breaks), tense or politeness is found. Returns the
    /// place where it already stood, or "" when this is its first place.
    QString Add(const ReadText& text, const QList<Morpheme>& morphemes, const QString& place);
    /// Also keeps the sentence for `NearCopies`. Quoted texts (proverbs, poems) are filed with `Add` only: they are
    /// not ours to reword, and many of them share their words.
    QString AddWritten(const ReadText& text, const QList<Morpheme>& morphemes, const QString& place);

    /// The pairs of written sentences whose content words are the same but one (one changed, added or dropped) and
    /// that have three words in common or read mostly alike, or whose readings are alike but for a few kana. In the
    /// order they were added.
    [[nodiscard]] QList<NearCopy> NearCopies() const;
    /// The pairs of written sentences that end on the same predicate in its dictionary form (する joined to its noun)
    /// and have another content word in common that is not one of the words that any scene may have (日, 人, 今日).
    /// With a light predicate (ある, できる) the shared words must be two. Looser than `NearCopies`: it also finds
    /// 帰りに本屋に寄る and 帰りにコンビニに寄る, and some pairs that only share a habit. In the order they were added.
    [[nodiscard]] QList<LooseCopy> LooseCopies() const;

private:
    struct Written {
        QString Place;
        QString Plain;
        QString Sound;
        QStringList Words;     ///< Sorted.
        QString Predicate;     ///< As read.
        QString PredicateForm; ///< As written.
        QStringList Topics;    ///< Read and spelled, sorted, without the predicate, numbers and words of any scene.
    };

    QHash<QString, QString> places;
    QList<Written> written;
};

} // namespace content
