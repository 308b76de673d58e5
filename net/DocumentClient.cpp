/*
 * Turns document calls into requests on a shared connection, whose reply reaches the caller's
 * callback later. Reads go through `Fetch` with a lambda that converts the answer, while writes go
 * through `Command` and yield only `Done`.
 */
#include "net/DocumentClient.h"

#include "net/protocol/Keys.h"

#include <QCborArray>

namespace net {

void DocumentClient::Get(const QString& path, Callback<std::optional<QCborMap>> onDone)
{
    connection.Fetch(Operation::DocumentGet, {{key::PATH, path}}, std::move(onDone), [](const QCborMap& answer) {
        // A missing key means no document, which differs from an empty map: that is a document
        // without fields.
        return answer.contains(key::FIELDS) ? std::optional(answer[key::FIELDS].toMap()) : std::nullopt;
    });
}

void DocumentClient::Merge(const QString& path, const QCborMap& fields, Callback<Done> onDone)
{
    connection.Command(Operation::DocumentMerge, {{key::PATH, path}, {key::FIELDS, fields}}, std::move(onDone));
}

void DocumentClient::Delete(const QString& path, Callback<Done> onDone)
{
    // Only the body is taken from `PrepareDelete`, so a prepared deletion and a direct one cannot
    // drift apart.
    connection.Command(Operation::DocumentDelete, PrepareDelete(path).Body, std::move(onDone));
}

void DocumentClient::Query(const DocumentQuery& query, Callback<QList<Document>> onDone)
{
    connection.Fetch(Operation::DocumentQuery, query.ToCbor(), std::move(onDone), [](const QCborMap& answer) {
        QList<Document> documents;
        for (const QCborValue row : answer[key::DOCUMENTS].toArray())
            documents.append({row[key::KEY].toString(), row[key::FIELDS].toMap()});
        return documents;
    });
}

PreparedRequest DocumentClient::PrepareDelete(const QString& path)
{
    return {Operation::DocumentDelete, {{key::PATH, path}}};
}

} // namespace net
