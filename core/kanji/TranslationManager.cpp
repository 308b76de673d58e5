/*
 * Answers lookups from three hash tables of English text, for letters, words and authors, which
 * one loader fills from JSON rows. A missing key gives an empty string, but a missing author gives
 * back the name that was asked for.
 */
#include "core/kanji/TranslationManager.h"

#include "engine/Log.h"
#include "engine/Text.h"

#include <QJsonObject>

namespace {

/// `unit` is "letter", "word" or "author".
QHash<QString, QString> loadTable(const QString& unit)
{
    const QJsonArray rows = ReadTableRows(u"Common/%1_translation"_s.arg(unit), u"RawTranslationEntries");
    QHash<QString, QString> table;
    table.reserve(rows.size());
    for (const QJsonValue row : rows) {
        const QString key = row[u"Key"].toString();
        // The first row for a key wins; a later one is logged and dropped.
        if (table.contains(key))
            Log::Error(u"Multiple %1 translation entries found :%2"_s.arg(unit, key));
        else
            table.insert(key, row[u"En"].toString());
    }
    return table;
}

} // namespace

TranslationManager::TranslationManager()
    : letterTranslationTable([] { return loadTable(u"letter"_s); }),
      wordTranslationTable([] { return loadTable(u"word"_s); }),
      authorTranslationTable([] { return loadTable(u"author"_s); })
{
}

QString TranslationManager::GetLetterTranslation(const QString& kanji, bool makeItShort) const
{
    const QString meaning = letterTranslationTable->value(kanji);
    return makeItShort ? ExtractFirstWord(meaning) : meaning;
}

QString TranslationManager::GetWordTranslation(const QString& word) const
{
    return wordTranslationTable->value(word);
}

QString TranslationManager::GetAuthorTranslation(const QString& author) const
{
    return authorTranslationTable->value(author, author);
}

QString TranslationManager::ExtractFirstWord(const QString& meaning)
{
    // Cutting twice ends at whichever mark comes first: "sun, day (time)" gives "sun", and "day
    // (sun, light)" gives "day " with its trailing space.
    return meaning.section(u',', 0, 0).section(u'(', 0, 0);
}
