/// Usage events. They go to the game's own server and nowhere else, and are dropped when it cannot be reached.
#pragma once

#include "net/Connection.h"
#include "net/protocol/Keys.h"

namespace net {

class AnalyticsClient {
public:
    explicit AnalyticsClient(Connection& connection) : connection(connection) {}

    void Append(const QString& name, const QCborMap& parameters, Callback<Done> onDone = {})
    {
        connection.Command(Operation::EventAppend, {{key::NAME, name}, {key::FIELDS, parameters}}, std::move(onDone));
    }

private:
    Connection& connection;
};

} // namespace net
