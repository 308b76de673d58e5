/// The indexes that queries are served from. A document appears on "boards", each with a score to sort by and a time
/// to filter on; a query is answered only if it names one board.
#pragma once

#include "net/protocol/DocumentQuery.h"
#include "server/storage/DocumentPath.h"

#include <QMap>

namespace server {

struct Ranking {
    qint64 Score = 0;
    /// Milliseconds since the epoch.
    qint64 Stamp = 0;

    bool operator==(const Ranking&) const = default;
};

/// The posts that wait for the operator.
inline const QString UNREVIEWED_BOARD = QStringLiteral("unreviewed");

/// By board.
QMap<QString, Ranking> RankingsOf(CollectionKind kind, const QCborMap& fields);
/// Refuses a query that no board answers, or that would show what the caller may not read.
QString BoardFor(CollectionKind kind, const net::DocumentQuery& query);

} // namespace server
