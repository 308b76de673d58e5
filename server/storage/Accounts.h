/// Users, their identities and tokens, and how much each may store.
#pragma once

#include "server/identity/IdToken.h"
#include "server/storage/Caller.h"
#include "server/storage/Database.h"

#include <QCborMap>

namespace server {

class Accounts {
public:
    Accounts(Database& database, const Settings& settings) : database(database), settings(settings) {}

    Caller Authenticate(const QString& token);
    /// Makes one user's writes take turns, also across server processes, and keeps a deletion from overlapping them.
    void Lock(const Caller& caller);
    /// Counts bytes stored (or freed, when negative) against the user's allowance.
    void Charge(const Caller& caller, qint64 bytes);

    /// Repeating an attempt gives the same user and the same token. Clears away a few users who never stored anything.
    QCborMap SignUp(const QString& attempt);
    QCborMap Link(const Caller& caller, const Identity& identity);
    QCborMap SignIn(const Identity& identity);
    static QCborMap Describe(const Caller& caller);
    void SignOut(const Caller& caller);
    /// With everything the user owns.
    void Delete(const Caller& caller);

private:
    QCborMap issueToken(const Caller& user, const QString& token);

    Database& database;
    const Settings& settings;
};

} // namespace server
