#include "server/storage/Accounts.h"

#include "net/protocol/Keys.h"
#include "net/protocol/Secrets.h"
#include "server/Refusal.h"

#include <QDateTime>

namespace server {

using net::ErrorCode;

namespace {

constexpr int UID_LENGTH = 28;
/// An attempt is as good as a token while it can be repeated, so that must end.
constexpr qint64 ATTEMPT_LIFETIME_SECONDS = 3600;
/// An anonymous user who has stored nothing for this long is forgotten, with their login: a device that comes back
/// has lost nothing, and signs up anew.
constexpr qint64 UNUSED_USER_LIFETIME_SECONDS = 30LL * 24 * 3600;
/// How many of them each sign-up clears away, so that the work keeps pace with sign-ups and stays small.
constexpr int UNUSED_USERS_PER_SIGN_UP = 4;
constexpr const char* UNKNOWN_LOGIN = "The login is not known";

qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

Caller Accounts::Authenticate(const QString& token)
{
    const QString digest = net::Digest(token);
    const auto row = database.First(
        "SELECT id, name, email, identity, proven FROM tokens JOIN users ON id = owner WHERE digest = ?", {digest});
    if (!row)
        throw Refusal(ErrorCode::Unauthenticated, UNKNOWN_LOGIN);
    const Database::Row& user = *row;
    return {user[0].toString(),  user[1].toString(), user[2].toString(), user[3].toString(), digest,
            user[4].toLongLong()};
}

void Accounts::Lock(const Caller& caller)
{
    Require(database.Lock("SELECT 1 FROM users WHERE id = ?", {caller.Uid}).has_value(), ErrorCode::Unauthenticated,
            UNKNOWN_LOGIN);
}

void Accounts::Charge(const Caller& caller, qint64 bytes)
{
    if (bytes == 0)
        return;
    const QList<Database::Row> total = database.Run(
        "UPDATE users SET stored_bytes = stored_bytes + ? WHERE id = ? RETURNING stored_bytes", {bytes, caller.Uid});
    Require(bytes < 0 || total.value(0).value(0).toLongLong() <= settings.MaxStoredBytesPerUser, ErrorCode::TooLarge,
            "The account's storage is full");
}

QCborMap Accounts::SignUp(const QString& attempt)
{
    RequireWellFormed(attempt.size() == net::SECRET_LENGTH, "The attempt is malformed");
    const QString digest = net::Digest(attempt);
    database.Run("DELETE FROM users WHERE id IN (SELECT id FROM users WHERE created < ? AND identity IS NULL AND "
                 "stored_bytes = 0 AND sign_up IS NULL ORDER BY created LIMIT ?)",
                 {now() - UNUSED_USER_LIFETIME_SECONDS, UNUSED_USERS_PER_SIGN_UP});
    database.Run("UPDATE users SET sign_up = NULL WHERE sign_up = ? AND created < ?",
                 {digest, now() - ATTEMPT_LIFETIME_SECONDS});
    const QList<Database::Row> user =
        database.Run("INSERT INTO users (id, sign_up, created) VALUES (?, ?, ?) "
                     "ON CONFLICT (sign_up) DO UPDATE SET sign_up = excluded.sign_up RETURNING id",
                     {net::RandomAlphanumeric(UID_LENGTH), digest, now()});
    // A repeated attempt gets the same token, rather than one more: the token follows from the attempt, which only
    // the device knows, and from the user, so that an attempt repeated after it ended cannot reach the old user.
    const QString uid = user.value(0).value(0).toString();
    return issueToken({uid}, net::Digest(QStringLiteral("token ") + attempt + u' ' + uid));
}

QCborMap Accounts::Link(const Caller& caller, const Identity& identity)
{
    const auto owner = database.First("SELECT id FROM users WHERE identity = ?", {identity.Key});
    Require(!owner || owner->first() == caller.Uid, ErrorCode::Conflict, "The identity belongs to another user");
    const auto linked = database.First("UPDATE users SET identity = ?, name = ?, email = ?, sign_up = NULL "
                                       "WHERE id = ? AND (identity IS NULL OR identity = ?) RETURNING id",
                                       {identity.Key, identity.Name, identity.Email, caller.Uid, identity.Key});
    Require(linked.has_value(), ErrorCode::Conflict, "The user has another identity");
    database.Run("UPDATE tokens SET proven = ? WHERE digest = ?", {now(), caller.TokenDigest});
    return Describe({caller.Uid, identity.Name, identity.Email});
}

QCborMap Accounts::SignIn(const Identity& identity)
{
    const QList<Database::Row> user =
        database.Run("INSERT INTO users (id, identity, name, email, created) VALUES (?, ?, ?, ?, ?) "
                     "ON CONFLICT (identity) DO UPDATE SET name = excluded.name, email = excluded.email RETURNING id",
                     {net::RandomAlphanumeric(UID_LENGTH), identity.Key, identity.Name, identity.Email, now()});
    return issueToken({user.value(0).value(0).toString(), identity.Name, identity.Email},
                      net::RandomAlphanumeric(net::SECRET_LENGTH));
}

QCborMap Accounts::Describe(const Caller& caller)
{
    return {{net::key::UID, caller.Uid}, {net::key::NAME, caller.Name}, {net::key::EMAIL, caller.Email}};
}

void Accounts::SignOut(const Caller& caller)
{
    database.Run("DELETE FROM tokens WHERE digest = ?", {caller.TokenDigest});
}

void Accounts::Delete(const Caller& caller)
{
    Require(caller.Identity.isEmpty() || now() - caller.Proven < settings.FreshLogin.count(), ErrorCode::StaleLogin,
            "Sign in again before deleting the account");
    database.Run("DELETE FROM users WHERE id = ?", {caller.Uid});
}

QCborMap Accounts::issueToken(const Caller& user, const QString& token)
{
    database.Run("INSERT INTO tokens VALUES (?, ?, ?) ON CONFLICT (digest) DO NOTHING",
                 {net::Digest(token), user.Uid, now()});
    QCborMap login = Describe(user);
    login.insert(net::key::TOKEN, token);
    return login;
}

} // namespace server
