#include "server/storage/RemoteConfiguration.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace server {

// Qt reads and writes only whole JSON documents, so a single value passes through an array of one.

QCborMap RemoteConfiguration::All()
{
    QCborMap values;
    for (const Database::Row& row : database.Run("SELECT name, value FROM configuration ORDER BY name")) {
        const QJsonArray wrapped = QJsonDocument::fromJson('[' + row[1].toString().toUtf8() + ']').array();
        values.insert(row[0].toString(), QCborValue::fromJsonValue(wrapped.at(0)));
    }
    return values;
}

void RemoteConfiguration::Set(const QString& name, const QJsonValue& value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    database.Run("INSERT INTO configuration VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = excluded.value",
                 {name, QString::fromUtf8(wrapped.sliced(1).chopped(1))});
}

void RemoteConfiguration::Unset(const QString& name)
{
    database.Run("DELETE FROM configuration WHERE name = ?", {name});
}

} // namespace server
