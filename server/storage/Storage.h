/// Serves one request from the database: finds out who asks, runs a write as one transaction, and answers only after
/// its commit.
#pragma once

#include "net/protocol/Message.h"
#include "server/identity/IdToken.h"
#include "server/storage/UserRates.h"

#include <memory>

namespace server {

class Database;

struct Job {
    net::Message Request;
    /// Whom the request's ID token proved, if it carries one.
    Identity Proven = {};
};

class Storage {
public:
    Storage(Settings settings, UserRates& rates);
    ~Storage();
    Q_DISABLE_COPY_MOVE(Storage)

    net::Result<QCborMap> Serve(const Job& job);

private:
    QCborMap attempt(const Job& job);

    Settings settings;
    UserRates& rates;
    /// Opened on first use, and again after any failure.
    std::unique_ptr<Database> database;
};

} // namespace server
