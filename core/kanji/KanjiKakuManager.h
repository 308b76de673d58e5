/// How many kaku (pen strokes) each kanji has, and how they fall into chunks: the parts that a writer sees as units.
/// Kaku and chunk numbers start at 1.
#pragma once

#include "core/kanji/LazyTable.h"
#include "engine/Service.h"

#include <QHash>
#include <QList>

struct LetterChunkEntry {
    QString Letter;
    int Kaku = 0;
    /// The kaku numbers of each chunk.
    QList<QList<int>> Chunk;
};

class KanjiKakuManager : public Service<KanjiKakuManager> {
public:
    KanjiKakuManager();

    /// 0 for an unknown letter.
    [[nodiscard]] int GetKakuCount(const QString& kanji) const;
    /// 1 for an unknown letter or kaku.
    [[nodiscard]] int GetChunkNo(const QString& kanji, int kakuNo) const;
    [[nodiscard]] bool IsKakuStartOfChunk(const QString& kanji, int kakuNo) const;
    /// Empty for an unknown letter or chunk.
    [[nodiscard]] QList<int> GetKakusInChunk(const QString& kanji, int chunkNo) const;
    [[nodiscard]] QString GetAllLettersInKaku(int kakuCount) const;
    /// Null for an unknown letter.
    [[nodiscard]] const LetterChunkEntry* GetChunkEntry(const QString& kanji) const;

private:
    struct Table {
        QHash<QString, LetterChunkEntry> Entries;
        QHash<int, QString> LettersByKakuCount;
    };

    static Table loadTable();
    [[nodiscard]] const LetterChunkEntry* find(const QString& kanji, const QString& errorWhenMissing) const;

    LazyTable<Table> table;
};
