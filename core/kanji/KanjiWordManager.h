/// The example words of every kanji, and the four-word puzzles made from them.
#pragma once

#include "core/Enums.h"
#include "core/kanji/LazyTable.h"
#include "core/records/QuestionEntry.h"
#include "engine/Service.h"

#include <QHash>
#include <QStringList>

/// Words in question markup, every kanji in square brackets.
struct LetterWordEntry {
    QString Letter;
    QStringList Pre;  ///< Two-kanji words that begin with the letter.
    QStringList Post; ///< Two-kanji words that end with it.
    QStringList Ex;   ///< Further examples.
};

class KanjiWordManager : public Service<KanjiWordManager> {
public:
    KanjiWordManager();

    /// Null for a kanji without words.
    [[nodiscard]] const LetterWordEntry* GetWordEntry(const QString& kanji) const;

    /// Up to `count` puzzles on distinct random kanji of the group, or of the top grade when the assignment in force
    /// has no grade in the group. Each entry's `QuestionLetter` is its centre.
    [[nodiscard]] QList<QuestionEntry> GenerateFourWordPuzzleQuestionEntries(GradeGroup group, int count) const;

    [[nodiscard]] static bool IsFourLetterQuestion(QStringView questionString);
    /// A puzzle's four words joined by ", "; the plain sentence when the text only looks like a puzzle.
    [[nodiscard]] static QString ConvertFourLetterQuestionToPlainWords(const QString& questionString);

private:
    struct Table {
        QHash<QString, LetterWordEntry> Entries;
    };

    static Table loadTable();

    LazyTable<Table> table;
};
