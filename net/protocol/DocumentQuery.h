/// A question to one collection of documents: the highest values of one field among those that pass the filters.
#pragma once

#include <QCborMap>
#include <QDateTime>

#include <optional>

namespace net {

struct Document {
    QString Id;
    QCborMap Fields;
};

struct DocumentQuery {
    /// Both ends are included.
    struct Period {
        QString Field;
        QDateTime From;
        QDateTime To;
    };

    QString Collection;
    QString DescendingBy;
    int Limit = 0;
    /// Fields that must have exactly these values.
    QCborMap Equals = {};
    std::optional<Period> Within = {};

    static DocumentQuery FromCbor(const QCborMap& body);
    QCborMap ToCbor() const;
};

/// A point in time as a document's field holds it.
inline QCborValue Timestamp(const QDateTime& time)
{
    return QCborValue(time.toUTC());
}

} // namespace net
