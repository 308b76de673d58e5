/// Turns ID tokens into identities. It fetches each issuer's keys when they are first needed, when they grow old, and
/// when a token names a key it has not seen.
#pragma once

#include "server/identity/IdToken.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QSet>

#include <map>
#include <vector>

class QNetworkAccessManager;

namespace server {

class IdentityVerifier : public QObject {
public:
    explicit IdentityVerifier(const QHash<QString, IdentityProvider>& providers);

    /// Fails with `NotConfigured` when the provider has no client id.
    net::Result<IdentityProvider> Provider(const QString& name) const;
    /// `onDone` runs inside the call when the keys are at hand. A token that it accepts is refused from then on, as one
    /// that somebody else saw would be, until it has expired anyway.
    void Verify(const QString& provider, const QString& idToken, const QString& nonce, net::Callback<Identity> onDone);
    /// The accepted token served no request, and may be used again: a link that was refused, and then the sign-in that
    /// it leads to, use it twice.
    void Forgive(const QString& idToken);

private:
    struct Issuer {
        IdentityProvider Settings;
        KeySet Keys = {};
        QDeadlineTimer KeysExpire{0};
        /// Made-up key ids must not turn this server on the issuer.
        QDeadlineTimer MayFetchAgain{0};
        std::vector<std::function<void()>> Waiting = {};
    };

    void fetchKeys(Issuer& issuer);
    /// An empty object on any failure.
    void fetchJson(const QUrl& address, std::function<void(const QJsonObject&)> onDone);

    bool isSpent(const QString& idToken);
    void spend(const QString& idToken, qint64 expires);

    std::map<QString, Issuer> issuers;
    /// The digests of accepted tokens that have not expired, by when they expire.
    std::multimap<qint64, QString> acceptedByExpiry;
    QSet<QString> accepted;
    QNetworkAccessManager* network = nullptr;
};

} // namespace server
