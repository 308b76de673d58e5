/// The values that every game reads at its start. They are public, and stored as JSON so that SQL can read them too.
#pragma once

#include "server/storage/Database.h"

#include <QCborMap>
#include <QJsonValue>

namespace server {

class RemoteConfiguration {
public:
    explicit RemoteConfiguration(Database& database) : database(database) {}

    QCborMap All();
    void Set(const QString& name, const QJsonValue& value);
    void Unset(const QString& name);

private:
    Database& database;
};

} // namespace server
