/// The values that the operator changes without a new version of the game. The last answer is kept on the device
/// for runs in which the server cannot be reached.
#pragma once

#include "net/Connection.h"

namespace net {

class ConfigurationClient {
public:
    enum class Origin { Default, Cached, Server };

    /// Answers are kept in `folder`, one file for each server.
    ConfigurationClient(Connection& connection, const QString& folder);

    void Fetch(std::function<void(Origin)> onDone);
    /// Undefined for a name that the operator has not set.
    QCborValue Value(const QString& name) const { return values.value(name); }
    /// The server that hosts a region's rooms: the one under "RegionAddress_<token>", else the connection's own.
    Endpoint RoomServer(const QString& region) const;

private:
    Connection& connection;
    QString cachePath;
    QCborMap values;
};

} // namespace net
