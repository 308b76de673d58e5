/// The server that the game runs for itself when none is configured, so that everything works without a network. It
/// opens no port, and keeps its database in the profile.
#pragma once

#include "app/GameOptions.h"

#include <memory>

namespace server {
class Server;
}

class BuiltInServer {
public:
    /// Starts only if the options name no other server.
    explicit BuiltInServer(const GameOptions& options);
    ~BuiltInServer();

    /// The server to play through: this one, or the one that the options name.
    const net::Endpoint& Chosen() const { return chosen; }

private:
    std::unique_ptr<server::Server> server;
    net::Endpoint chosen;
};
