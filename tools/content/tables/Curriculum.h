/// Which kanji each grade holds under the three assignments, and how a grade is divided into courses. A grade table
/// lists its kanji in the order of its courses.
#pragma once

#include "tools/content/japanese/KanjiDictionary.h"

namespace content {

class Curriculum {
public:
    /// The letters of each grade, lowest first.
    using Grades = QStringList;

    Curriculum(Step& step, const KanjiDictionary& dictionary);

    /// The school grades in force since 2020.
    [[nodiscard]] const Grades& SchoolGrades() const { return post2020; }
    /// Every jōyō kanji, lowest school grade first.
    [[nodiscard]] QString Letters() const { return post2020.join(QString()); }

    /// Writes the grade tables and the course lists. `radicals` names the radical of each kanji.
    void Write(Step& step, const QHash<QChar, QString>& radicals) const;

private:
    [[nodiscard]] QStringList coursesByRadical(const QString& letters, const QHash<QChar, QString>& radicals) const;
    [[nodiscard]] qsizetype rarity(QChar kanji) const;

    Grades post2020;
    Grades pre2020;
    Grades jlpt;
    QString byFrequency;
};

} // namespace content
