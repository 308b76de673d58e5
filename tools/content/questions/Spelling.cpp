#include "tools/content/questions/Spelling.h"

#include <QRegularExpression>

namespace content {
namespace {

const QRegularExpression WORD(u"[A-Za-z]+"_s);

} // namespace

Spelling::Spelling(Step& step)
{
    for (const Row& row : step.ReadRows(u"data/questions/spelling.tsv"_s))
        american[row[0].toLower()] = row[1];
}

QStringList Spelling::Check(const QString& english) const
{
    QStringList faults;
    for (const QRegularExpressionMatch& word : WORD.globalMatch(english)) {
        if (const auto found = american.constFind(word.captured().toLower()); found != american.constEnd())
            faults << u"write \"%1\" for \"%2\", as the rest of the English does"_s.arg(*found, word.captured());
    }
    return faults;
}

} // namespace content
