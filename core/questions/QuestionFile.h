/// One of the question files that ship with the game, with its sentences filed under the kanji of their blanks.
#pragma once

#include "core/Enums.h"
#include "core/records/QuestionEntry.h"

#include <QHash>
#include <QStringList>

class QuestionFile {
public:
    static constexpr QStringView NAME_STANDARD = u"question_sentences";
    static constexpr QStringView NAME_JLPT_N5_N3 = u"question_sentences_jlpt";

    /// The easier proficiency levels have sentences of their own; every other grade shares the standard file.
    [[nodiscard]] static QString NameForGrade(Grade grade);
    /// The introduction follows the interface language.
    [[nodiscard]] static QString NameForGenre(Genre genre);

    explicit QuestionFile(const QString& name);

    [[nodiscard]] const QString& Name() const { return name; }
    [[nodiscard]] const QList<QuestionEntry>& Entries() const { return entries; }
    /// In file order. A sentence that blanks the kanji twice is not among them.
    [[nodiscard]] QList<QuestionEntry> EntriesForLetter(const QString& kanji) const;
    /// The kanji that have a sentence, in order of first appearance.
    [[nodiscard]] const QStringList& Letters() const { return letters; }

private:
    QString name;
    QList<QuestionEntry> entries;
    QStringList letters;
    QHash<QString, QList<qsizetype>> indexesByLetter;
};
