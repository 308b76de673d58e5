/*
 * Gives each kanji one English text, a correction from our own table if there is one and else a
 * summary of the dictionary's meanings, and writes them all as one JSON table.
 */
#include "tools/content/tables/Meanings.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace content {
namespace {

constexpr qsizetype MAX_SENSES = 3;
constexpr qsizetype MAX_LENGTH = 34;

QString summarise(QStringList meanings, const QRegularExpression& note)
{
    // Notes go before the cut to three, so that they do not use up a place.
    meanings.removeIf([&](const QString& meaning) { return meaning.contains(note); });
    meanings = meanings.mid(0, MAX_SENSES);
    // Whole meanings fall off the end until the joined text fits, separators included. Lengths of
    // 20, 10 and 5 join to 39, so the third goes and 32 remain. A single meaning stays however
    // long it is.
    while (meanings.size() > 1 && meanings.join(u", ").size() > MAX_LENGTH)
        meanings.removeLast();
    return meanings.join(u", ");
}

} // namespace

void WriteMeanings(Step& step, const QString& letters, const KanjiDictionary& dictionary)
{
    QHash<QString, QString> corrections;
    for (const Row& row : step.ReadRows(u"data/kanji/meanings.tsv"_s))
        corrections[row[0]] = row[1];

    // Radical names, counters, the zodiac's hours, and the countries that a kanji abbreviates in headlines.
    const QRegularExpression note(
        uR"(radical|kokuji|counter for|sign of|zodiac|\d ?[AP]M|\*\*|^(Turkey|Spain|Russia)$)"_s);
    QJsonArray rows;
    for (const QChar kanji : letters) {
        const QString meaning = corrections.value(kanji, summarise(dictionary[kanji].Meanings, note));
        if (meaning.isEmpty())
            step.Fail(kanji, u"has no meaning: see data/kanji/meanings.tsv"_s);
        rows << QJsonObject{{u"Key"_s, QString(kanji)}, {u"En"_s, meaning}};
    }
    step.WriteJson(u"Common/letter_translation"_s, {{u"RawTranslationEntries"_s, rows}});
}

} // namespace content
