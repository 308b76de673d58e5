/// A question file: where its sentences come from, and what is asked of them.
#pragma once

#include <QString>

namespace content {

struct Collection {
    enum class Style {
        Drill,        ///< One blank a sentence; several sentences for each kanji of the grades it covers.
        Free,         ///< Any number of blanks.
        Quotation,    ///< Names its author.
        Poem,         ///< Names its author, marks its phrases, and is in the classical language.
        Introduction, ///< Has a course number and a type before the sentence.
    };

    QString Source; ///< A file or folder below data/questions.
    QString Name;   ///< What follows "question_sentences" in the resource's name.
    Style Kind = Style::Free;
    int LettersInLine = 0; ///< On the plate that shows it.
    int MinSentences = 0;
    /// Proverbs, idioms, sayings and poems stand as in their sources: we did not word them, and they may share words.
    bool IsQuoted = false;
};

} // namespace content
