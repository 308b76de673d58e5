/// Checks one OpenID Connect ID token against an issuer's keys.
#pragma once

#include "net/protocol/Result.h"
#include "server/Settings.h"

class QJsonObject;

namespace server {

/// A person, as an issuer vouches for them.
struct Identity {
    /// Issuer and subject: unique, and stable for life.
    QString Key;
    QString Name;
    QString Email;
    /// When the token that vouched for them stops being accepted, in seconds since the epoch.
    qint64 Expires = 0;
};

/// Public keys in PEM form, by key id.
using KeySet = QHash<QString, QByteArray>;

/// The RSA keys of a JSON Web Key Set.
KeySet ReadKeySet(const QJsonObject& document);
/// Which key the token claims to be signed with.
QString KeyIdOf(const QString& idToken);
/// Accepts only RS256, from this issuer, for this client, issued and valid by now (within a minute of clock skew),
/// unexpired, and with this nonce.
net::Result<Identity> CheckIdToken(const QString& idToken, const KeySet& keys, const IdentityProvider& provider,
                                   const QString& nonce);

} // namespace server
