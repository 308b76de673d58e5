/// One spelling for the English of all question files, so that a player never reads "color" on one plate and "colour"
/// on the next, nor "railroad" and "railway". The table of words that differ lives in data/questions/spelling.tsv.
#pragma once

#include "tools/content/common/Step.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace content {

class Spelling {
public:
    explicit Spelling(Step& step);

    /// One message a word or phrase that the table writes otherwise; empty when there is none.
    [[nodiscard]] QStringList Check(const QString& english) const;

private:
    QHash<QString, QString> american; ///< By the British form, in lower case.
    QRegularExpression british;       ///< Any British form of the table, as whole words.
};

} // namespace content
