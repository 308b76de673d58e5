/// What an operator, or the game that embeds the server, can choose.
#pragma once

#include <QHash>
#include <QString>

#include <chrono>

namespace server {

/// An OpenID Connect issuer and this game's registration with it.
struct IdentityProvider {
    QString Issuer;
    QString ClientId;
    QString ClientSecret = {};
};

struct Settings {
    /// The path of a SQLite file, or "postgresql://user:password@host:port/name".
    QString Database;
    /// Threads that talk to the database. With none, requests run on the server's own thread in the order of the
    /// event queue, which makes a test on virtual time repeatable.
    int Workers = 1;
    /// By the name that the game asks for: "google".
    QHash<QString, IdentityProvider> Providers = {};
    /// Sustained messages a second, for each link and for each user. 0 sets no limit.
    int RateLimit = 0;
    /// New anonymous users a minute, over all links; 0 sets no limit. Each link may make only a few in its life.
    int SignUpsPerMinute = 0;
    qint64 MaxStoredBytesPerUser = 16 << 20;
    /// A user with an identity can be deleted only this long after proving it.
    std::chrono::seconds FreshLogin = std::chrono::hours(24);
};

} // namespace server
