/// Documents as rows, kept in step with their rankings. It asks no questions about who is calling: `Documents` and
/// `Moderation` do.
#pragma once

#include "net/protocol/DocumentQuery.h"
#include "server/storage/Database.h"
#include "server/storage/DocumentPath.h"

namespace server {

class DocumentTable {
public:
    struct Stored {
        QCborMap Fields;
        /// What the owner has been charged for it.
        qint64 Size = 0;
    };

    explicit DocumentTable(Database& database) : database(database) {}

    std::optional<QCborMap> Read(const DocumentPath& path);
    /// Reads a document in order to change it.
    std::optional<Stored> Lock(const DocumentPath& path);
    /// `before` are the fields that `Lock` gave, if any.
    void Write(const DocumentPath& path, const QCborMap& before, const Stored& after);
    /// Returns the bytes freed.
    qint64 Remove(const DocumentPath& path);

    qint64 Count(const QString& collection);
    QStringList CollectionsOf(const QString& owner);
    /// Highest score first; of equal scores, the one reached first.
    QList<net::Document> Top(const QString& board, const net::DocumentQuery& query);
    /// A board across all collections, oldest first.
    QList<std::pair<DocumentPath, QCborMap>> Everything(const QString& board);

private:
    Database& database;
};

} // namespace server
