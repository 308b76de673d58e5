/*
 * Brings hand-written content into the build through a `Step`. Resources are copied byte for byte,
 * with JSON parsed only as a check, while menu strings from all tables are merged into one JSON
 * list. Faults are reported with their place and the loops go on.
 */
#include "tools/content/authored/Authored.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace content {

namespace {

// As a set, so order and repetition do not count: "{0} {1}" matches "{1} {0} {0}". Only single
// digits are recognised.
QSet<QString> placeholders(const QString& text)
{
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : QRegularExpression(uR"(\{\d\})"_s).globalMatch(text))
        found.insert(match.captured());
    return found;
}

// Authors type a backslash and an n, as a real line break would end the row.
QString withLineBreaks(QString text)
{
    return text.replace(u"\\n"_s, u"\n"_s);
}

} // namespace

void CopyResources(Step& step)
{
    const QString folder = u"data/resources/"_s;
    for (const QString& path : step.SourceFiles(folder)) {
        const QByteArray bytes = step.Read(path);
        QJsonParseError error{};
        // The line number is the count of newlines before the error, plus one.
        if (path.endsWith(u".json") && QJsonDocument::fromJson(bytes, &error).isNull())
            step.Fail(path + u':' + QString::number(bytes.left(error.offset).count('\n') + 1), error.errorString());
        step.Write(path.mid(folder.size()), bytes);
    }
}

void CompileMenuStrings(Step& step)
{
    QJsonArray entries;
    QHash<QString, QString> places;
    for (const QString& path : step.SourceFiles(u"data/strings"_s, u"*.tsv"_s)) {
        for (const Row& row : step.ReadRows(path)) {
            if (row.Cells.size() != 3) {
                step.Fail(row.Place, u"expected a key, its English and its Japanese, separated by tabs"_s);
                continue;
            }
            // Keys are unique across all files; the first one wins.
            if (places.contains(row[0])) {
                step.Warn(row.Place, row[0] + u" is already at "_s + places[row[0]]);
                continue;
            }
            if (placeholders(row[1]) != placeholders(row[2]))
                step.Fail(row.Place, u"the two languages use different placeholders"_s);
            places.insert(row[0], row.Place);
            entries.append(
                QJsonObject{{u"Key"_s, row[0]}, {u"en"_s, withLineBreaks(row[1])}, {u"jp"_s, withLineBreaks(row[2])}});
        }
    }
    step.WriteJson(u"UiMenu/menu_strings"_s, {{u"MenuStringEntries"_s, entries}});
}

} // namespace content
