/*
 * Translates a query to and from a message body; the two directions must use the same keys and the
 * same order inside the range.
 */
#include "net/protocol/DocumentQuery.h"

#include "net/protocol/Keys.h"

#include <QCborArray>

namespace net {

DocumentQuery DocumentQuery::FromCbor(const QCborMap& body)
{
    DocumentQuery query{body[key::PATH].toString(), body[key::ORDER].toString(),
                        static_cast<int>(body[key::LIMIT].toInteger()), body[key::EQUALS].toMap()};
    if (body.contains(key::RANGE)) {
        // The range is positional: field, start, end. Missing elements read as an empty text or
        // invalid times.
        const QCborArray range = body[key::RANGE].toArray();
        query.Within = Period{range.at(0).toString(), range.at(1).toDateTime(), range.at(2).toDateTime()};
    }
    return query;
}

QCborMap DocumentQuery::ToCbor() const
{
    QCborMap body{{key::PATH, Collection}, {key::ORDER, DescendingBy}, {key::LIMIT, Limit}, {key::EQUALS, Equals}};
    // The key is left out when there is no period, since its mere presence makes `FromCbor` set
    // `Within`.
    if (Within)
        body.insert(key::RANGE, QCborArray{Within->Field, Timestamp(Within->From), Timestamp(Within->To)});
    return body;
}

} // namespace net
