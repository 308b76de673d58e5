/// The rules of form that a sentence must keep for the game to lay it out, pose it and pass it on in notifications and
/// stored courses.
#pragma once

#include "core/kanji/MorphemeTagger.h"
#include "tools/content/questions/Collection.h"

#include <QStringList>

namespace content {

struct Sentence {
    QString Markup;
    QString English;
    QString Author;
};

/// One message a fault. `taughtLetters` are the kanji that have a model, so that they can be blanks.
QStringList CheckSentence(const Sentence& sentence, const QList<Morpheme>& morphemes, const Collection& collection,
                          const QString& taughtLetters);

} // namespace content
