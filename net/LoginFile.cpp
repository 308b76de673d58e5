/*
 * Converts a login and a list of unanswered requests to and from one CBOR map on disk. Each
 * request is stored in its encoded message form, so reading it back uses the same decoder as the
 * network.
 */
#include "net/LoginFile.h"

#include "net/protocol/Keys.h"

#include <QCborArray>
#include <QDir>
#include <QSaveFile>

namespace net {
namespace {

constexpr QLatin1String CURRENT("current");
constexpr QLatin1String FAREWELLS("farewells");

} // namespace

Login Login::FromCbor(const QCborMap& body)
{
    return {body[key::UID].toString(), body[key::TOKEN].toString(), body[key::NAME].toString(),
            body[key::EMAIL].toString()};
}

QCborMap Login::ToCbor() const
{
    return {{key::UID, Uid}, {key::TOKEN, Token}, {key::NAME, Name}, {key::EMAIL, Email}};
}

LoginFile LoginFile::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QCborMap stored = QCborValue::fromCbor(file.readAll()).toMap();
    LoginFile result;
    // `Write` stores an empty map when there is no login, and that comes back with an empty token.
    // The token therefore decides whether `Current` is set.
    if (const Login login = Login::FromCbor(stored[CURRENT].toMap()); !login.Token.isEmpty())
        result.Current = login;
    for (const QCborValue bytes : stored[FAREWELLS].toArray()) {
        // An entry that cannot be decoded is skipped, and the others keep their order.
        if (const std::optional<Message> request = Message::Decode(bytes.toByteArray()))
            result.Farewells.append(*request);
    }
    return result;
}

bool LoginFile::Write(const QString& path) const
{
    QCborArray farewells;
    for (const Message& request : Farewells)
        farewells.append(request.Encode());
    const QCborMap stored{{CURRENT, Current ? Current->ToCbor() : QCborMap()}, {FAREWELLS, farewells}};

    QSaveFile file(path);
    // Permissions are narrowed before the token is written. The chain stops at the first failure,
    // and without `commit` the previous file stays as it was.
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(stored.toCborValue().toCbor()) > 0 &&
           file.commit();
}

} // namespace net
