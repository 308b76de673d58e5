/*
 * Builds one case-insensitive pattern and one lookup table from the same rows, then reports each
 * whole-word match with its replacement.
 */
#include "tools/content/questions/Spelling.h"

namespace content {

Spelling::Spelling(Step& step)
{
    QStringList forms;
    for (const Row& row : step.ReadRows(u"data/questions/spelling.tsv"_s)) {
        // Keys are in lower case because a match keeps the capitals of the text and is lowered
        // before the lookup.
        american[row[0].toLower()] = row[1];
        forms << QRegularExpression::escape(row[0]);
    }
    british = QRegularExpression(u"\\b(%1)\\b"_s.arg(forms.join(u'|')), QRegularExpression::CaseInsensitiveOption);
}

QStringList Spelling::Check(const QString& english) const
{
    QStringList faults;
    for (const QRegularExpressionMatch& found : british.globalMatch(english)) {
        faults << u"write \"%1\" for \"%2\", as the rest of the English does"_s.arg(
            american[found.captured().toLower()], found.captured());
    }
    return faults;
}

} // namespace content
