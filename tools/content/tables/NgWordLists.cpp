/*
 * Reads the packaged list of a language, applies our corrections for that language in file order,
 * and writes the result as a JSON table. Both languages take the same path.
 */
#include "tools/content/tables/NgWordLists.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace content {
namespace {

QStringList writeList(Step& step, const QString& language, const QString& resource)
{
    const QByteArray json = step.Read(u"node_modules/naughty-words/%1.json"_s.arg(language));
    QStringList words = QJsonDocument::fromJson(json).toVariant().toStringList();
    for (const Row& row : step.ReadRows(u"data/kanji/ng_words.tsv"_s)) {
        if (row[0] != language)
            continue;
        for (const QString& word : row[2].split(u',')) {
            // Anything but "block" is a removal, which takes out every copy of the word. One that
            // matches nothing is reported at its row, so an outdated correction does not pass
            // unnoticed.
            if (row[1] == u"block")
                words << word;
            else if (words.removeAll(word) == 0)
                step.Fail(row.Place, u"%1 is not in the packaged list"_s.arg(word));
        }
    }

    QJsonArray rows;
    for (const QString& word : std::as_const(words))
        rows << QJsonObject{{u"wd"_s, word}};
    step.WriteJson(resource, {{u"RawNgWordEntries"_s, rows}});
    return words;
}

} // namespace

QStringList WriteNgWordLists(Step& step)
{
    writeList(step, u"en"_s, u"Common/ng_words_en"_s);
    return writeList(step, u"ja"_s, u"Common/ng_words_jp"_s);
}

} // namespace content
