/*
 * Answers stroke and chunk lookups from one table that is built at the first lookup and then never
 * changes. The per-kanji lookups share find, which logs a miss and returns null; its callers
 * replace that with a default or pass it on. Lookup by stroke count uses a second index, filled
 * from the same rows.
 */
#include "core/kanji/KanjiKakuManager.h"

#include "engine/Log.h"
#include "engine/Text.h"

#include <QJsonObject>

#include <algorithm>

KanjiKakuManager::KanjiKakuManager() : table(loadTable) {}

KanjiKakuManager::Table KanjiKakuManager::loadTable()
{
    Table table;
    for (const QJsonValue row : ReadTableRows(u"Common/kanji_chunk"_s, u"LetterChunkEntries")) {
        LetterChunkEntry entry{.Letter = row[u"Letter"].toString(), .Kaku = row[u"Kaku"].toInt(), .Chunk = {}};
        for (const QJsonValue chunk : row[u"Chunk"].toArray()) {
            QList<int>& kakus = entry.Chunk.emplace_back();
            // The string "1,2" becomes {1, 2}. A part that is not a number becomes 0, which
            // matches no stroke because they count from 1.
            for (const QString& number : chunk[u"c"].toString().split(u','))
                kakus << number.toInt();
        }
        table.LettersByKakuCount[entry.Kaku] += entry.Letter;
        table.Entries.insert(entry.Letter, entry);
    }
    return table;
}

const LetterChunkEntry* KanjiKakuManager::find(const QString& kanji, const QString& errorWhenMissing) const
{
    const auto entry = table->Entries.constFind(kanji);
    if (entry != table->Entries.constEnd())
        return &*entry;
    Log::Error(errorWhenMissing + kanji);
    return nullptr;
}

int KanjiKakuManager::GetKakuCount(const QString& kanji) const
{
    const LetterChunkEntry* entry = find(kanji, u"No entry found for letter in numKakuTable:"_s);
    return entry != nullptr ? entry->Kaku : 0;
}

int KanjiKakuManager::GetChunkNo(const QString& kanji, int kakuNo) const
{
    const LetterChunkEntry* entry = find(kanji, u"No entry found for letter:"_s);
    if (entry == nullptr)
        return 1;
    for (int i = 0; i < entry->Chunk.size(); ++i) {
        // With chunks {1, 2} and {3, 4, 5}, stroke 4 is found at index 1 and gives chunk 2.
        if (entry->Chunk[i].contains(kakuNo))
            return i + 1;
    }
    Log::Error(u"Kaku does not belong to any chunk. letter:%1, kaku_no:%2"_s.arg(kanji).arg(kakuNo));
    return 1;
}

bool KanjiKakuManager::IsKakuStartOfChunk(const QString& kanji, int kakuNo) const
{
    const LetterChunkEntry* entry = find(kanji, u"No entry found for letter:"_s);
    // Only a chunk's first number counts, so the order within the list matters: of {3, 4, 5}, just
    // 3 is a start.
    return entry != nullptr &&
           std::ranges::any_of(entry->Chunk, [kakuNo](const QList<int>& kakus) { return kakus.startsWith(kakuNo); });
}

QList<int> KanjiKakuManager::GetKakusInChunk(const QString& kanji, int chunkNo) const
{
    const LetterChunkEntry* entry = find(kanji, u"No entry found for letter in chunkEntryTable:"_s);
    // value() gives an empty list for an index out of range, so chunk 0, which becomes index -1,
    // needs no check.
    return entry != nullptr ? entry->Chunk.value(chunkNo - 1) : QList<int>();
}

QString KanjiKakuManager::GetAllLettersInKaku(int kakuCount) const
{
    return table->LettersByKakuCount.value(kakuCount);
}

const LetterChunkEntry* KanjiKakuManager::GetChunkEntry(const QString& kanji) const
{
    return find(kanji, u"Chunk entry not found for "_s);
}
