/// What KANJIDIC knows of each kanji, and the readings that schools teach, which we keep as our own table and check
/// against it.
#pragma once

#include "tools/content/common/Step.h"

#include <QHash>

namespace content {

struct KanjiReading {
    QString Stem; ///< What the kanji itself reads as, in hiragana.
    QString Okurigana;
    bool IsOn = false;

    /// From the game's notation: on readings in katakana, a "-" before okurigana.
    static KanjiReading FromText(const QString& text);
    [[nodiscard]] QString ToText() const;
    /// The reading of the noun made from a verb, such as うけ for う-ける; empty for any other reading.
    [[nodiscard]] QString NounForm() const;
    bool operator==(const KanjiReading&) const = default;
};

struct KanjiFacts {
    int SchoolGrade = 0; ///< 1 to 6 since the 2020 revision; anything else is not taught in elementary school.
    int ClassicalRadical = 0;
    QStringList Meanings;
    /// The dictionary's readings and the taught ones: what an author's reading may be a form of.
    QList<KanjiReading> Readings;
    /// The official readings, in the order of data/kanji/readings.tsv: on first, then kun.
    QList<KanjiReading> Taught;
    /// Those of `Taught` that elementary school teaches; none for a kanji of no school grade.
    QList<KanjiReading> Elementary;
};

using KanjiDictionary = QHash<QChar, KanjiFacts>;

/// With `isNamingUnlisted`, names in the log each taught reading that KANJIDIC lacks; one step of the build does.
KanjiDictionary ReadKanjiDictionary(Step& step, bool isNamingUnlisted = false);

/// The text with the forms that the game uses for the four kanji that have two.
QString WithOurForms(QString text);

} // namespace content
