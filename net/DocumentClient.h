/// Documents: maps of fields at "<collection>/<id>". Leaderboards, shared comments and their votes are kept so.
#pragma once

#include "net/AccountClient.h"
#include "net/protocol/DocumentQuery.h"

namespace net {

class DocumentClient {
public:
    explicit DocumentClient(Connection& connection) : connection(connection) {}

    /// Nothing when there is no such document.
    void Get(const QString& path, Callback<std::optional<QCborMap>> onDone);
    /// Creates the document if need be, and keeps the fields that are not named.
    void Merge(const QString& path, const QCborMap& fields, Callback<Done> onDone = {});
    void Delete(const QString& path, Callback<Done> onDone = {});
    /// Fails with `NotIndexed` when the server keeps no index for such a query.
    void Query(const DocumentQuery& query, Callback<QList<Document>> onDone);

    static PreparedRequest PrepareDelete(const QString& path);

private:
    Connection& connection;
};

} // namespace net
