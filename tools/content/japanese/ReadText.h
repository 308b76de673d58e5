/// A sentence's plain text, with the reading that its markup gives each letter.
#pragma once

#include <QStringList>

namespace content {

struct ReadText {
    explicit ReadText(const QString& markup);

    /// As the plate sees it: a delimiter is a blank, blanks never come in pairs, line tags stay.
    QString Plain;
    /// In hiragana, one for each letter of `Plain`; a letter outside every group stands for itself.
    QStringList Sounds;
    /// Where the blanks are in `Plain`.
    QList<qsizetype> Blanks;

    [[nodiscard]] QString Spelling(qsizetype start, qsizetype end) const { return Plain.sliced(start, end - start); }
    [[nodiscard]] QString Reading(qsizetype start, qsizetype end) const;
};

} // namespace content
