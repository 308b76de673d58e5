/*
 * Stores each document as a CBOR blob in `documents` and its sortable scores as rows in
 * `rankings`. `Write` derives the rankings from the fields before and after a change and touches
 * only the rows that differ. `Top` and `Everything` search the rankings first, and then join the
 * documents for their fields.
 */
#include "server/storage/DocumentTable.h"

#include "server/storage/Rankings.h"

namespace server {
namespace {

QCborMap fieldsIn(const QVariant& cell)
{
    // A cell that does not hold a map gives an empty one.
    return QCborValue::fromCbor(cell.toByteArray()).toMap();
}

} // namespace

std::optional<QCborMap> DocumentTable::Read(const DocumentPath& path)
{
    const auto row = database.First("SELECT fields FROM documents WHERE collection = ? AND owner = ?",
                                    {path.Parent.Path, path.Owner});
    return row ? std::optional(fieldsIn(row->first())) : std::nullopt;
}

std::optional<DocumentTable::Stored> DocumentTable::Lock(const DocumentPath& path)
{
    const auto row = database.Lock("SELECT fields, size FROM documents WHERE collection = ? AND owner = ?",
                                   {path.Parent.Path, path.Owner});
    return row ? std::optional(Stored{fieldsIn(row->at(0)), row->at(1).toLongLong()}) : std::nullopt;
}

// `before` must be what is stored now, since the rankings to delete are worked out from it and not
// read from the table.
void DocumentTable::Write(const DocumentPath& path, const QCborMap& before, const Stored& after)
{
    const QString& collection = path.Parent.Path;
    database.Run("INSERT INTO documents VALUES (?, ?, ?, ?) "
                 "ON CONFLICT (collection, owner) DO UPDATE SET fields = excluded.fields, size = excluded.size",
                 {collection, path.Owner, after.Fields.toCborValue().toCbor(), after.Size});

    // An empty `before` means that nothing is ranked yet. `RankingsOf` would put even an empty
    // post on the unreviewed board with score 0 and stamp 0, and a new post with those same values
    // would then be taken for unchanged and never be inserted.
    QMap<QString, Ranking> old = before.isEmpty() ? QMap<QString, Ranking>() : RankingsOf(path.Parent.Kind, before);
    const QMap<QString, Ranking> current = RankingsOf(path.Parent.Kind, after.Fields);
    for (const auto& [board, ranking] : current.asKeyValueRange()) {
        // `take` removes the board from `old` even when its ranking has changed, so that only
        // boards the document has left remain for the deletion below. When a post is accepted, its
        // published board is inserted here and its unreviewed one is deleted there.
        if (old.contains(board) && old.take(board) == ranking)
            continue;
        database.Run("INSERT INTO rankings VALUES (?, ?, ?, ?, ?) ON CONFLICT (collection, owner, board) "
                     "DO UPDATE SET score = excluded.score, stamp = excluded.stamp",
                     {collection, path.Owner, board, ranking.Score, ranking.Stamp});
    }
    for (const QString& board : old.keys())
        database.Run("DELETE FROM rankings WHERE collection = ? AND owner = ? AND board = ?",
                     {collection, path.Owner, board});
}

qint64 DocumentTable::Remove(const DocumentPath& path)
{
    // `RETURNING` deletes the row and reads its size in one statement. A missing document frees 0
    // bytes.
    const auto row = database.First("DELETE FROM documents WHERE collection = ? AND owner = ? RETURNING size",
                                    {path.Parent.Path, path.Owner});
    return row ? row->first().toLongLong() : 0;
}

qint64 DocumentTable::Count(const QString& collection)
{
    // `COUNT(*)` returns one row even when nothing matches, so the result can be indexed without a
    // check.
    return database.Run("SELECT COUNT(*) FROM documents WHERE collection = ?", {collection})[0][0].toLongLong();
}

QStringList DocumentTable::CollectionsOf(const QString& owner)
{
    QStringList collections;
    for (const Database::Row& row :
         database.Run("SELECT collection FROM documents WHERE owner = ? ORDER BY collection", {owner}))
        collections.append(row.first().toString());
    return collections;
}

QList<net::Document> DocumentTable::Top(const QString& board, const net::DocumentQuery& query)
{
    // Walking down the scores finds the top at once, unless few rows fall in the period, as on a month's first day.
    // Then it is quicker to sort those few. "+ 0" keeps the planner off the index that was not chosen.
    constexpr int FEW_ROWS = 2000;
    // The values must follow the order of the placeholders: board, collection, the two ends of the
    // period if there is one, and the limit last.
    QVariantList values{board, query.Collection};
    const char* plan = "ORDER BY score DESC, stamp, owner";
    if (query.Within) {
        values << query.Within->From.toMSecsSinceEpoch() << query.Within->To.toMSecsSinceEpoch();
        // Skipping 2000 rows and asking for one more finds a row only if the period holds at least
        // 2001, so exactly 2000 still counts as few. The offset goes into a temporary list, which
        // leaves `values` as the main query needs it.
        const bool hasMany = database
                                 .First("SELECT 1 FROM rankings WHERE board = ? AND collection = ? "
                                        "AND stamp BETWEEN ? AND ? ORDER BY stamp LIMIT 1 OFFSET ?",
                                        values + QVariantList{FEW_ROWS})
                                 .has_value();
        plan = hasMany ? "AND stamp + 0 BETWEEN ? AND ? ORDER BY score DESC, stamp, owner"
                       : "AND stamp BETWEEN ? AND ? ORDER BY score + 0 DESC, stamp, owner";
    }
    // The limit applies inside, before the join, so fields are fetched only for the rows that made
    // the top. The order is repeated outside because a join need not keep that of its input.
    const QString sql =
        QStringLiteral("SELECT owner, fields FROM (SELECT collection, owner, score, stamp FROM rankings "
                       "WHERE board = ? AND collection = ? %1 LIMIT ?) AS top "
                       "JOIN documents USING (collection, owner) ORDER BY score DESC, stamp, owner")
            .arg(QLatin1String(plan));
    QList<net::Document> documents;
    for (const Database::Row& row : database.Run(sql, values << query.Limit))
        documents.append({row[0].toString(), fieldsIn(row[1])});
    return documents;
}

QList<std::pair<DocumentPath, QCborMap>> DocumentTable::Everything(const QString& board)
{
    QList<std::pair<DocumentPath, QCborMap>> documents;
    for (const Database::Row& row : database.Run("SELECT collection, owner, fields FROM rankings JOIN documents "
                                                 "USING (collection, owner) WHERE board = ? ORDER BY stamp",
                                                 {board})) {
        // The owner is taken as stored, but the collection has to be parsed again to recover its
        // kind and kanji. Rows whose collection does not parse are left out.
        if (const std::optional<Collection> parent = Collection::Parse(row[0].toString()))
            documents.append({{*parent, row[1].toString()}, fieldsIn(row[2])});
    }
    return documents;
}

} // namespace server
