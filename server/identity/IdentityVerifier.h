/// Turns ID tokens into identities. It fetches each issuer's keys when they are first needed, when they grow old, and
/// when a token names a key it has not seen.
#pragma once

#include "server/identity/IdToken.h"

#include <QDeadlineTimer>
#include <QObject>

#include <map>
#include <vector>

class QNetworkAccessManager;

namespace server {

class IdentityVerifier : public QObject {
public:
    explicit IdentityVerifier(const QHash<QString, IdentityProvider>& providers);

    /// Fails with `NotConfigured` when the provider has no client id.
    net::Result<IdentityProvider> Provider(const QString& name) const;
    /// `onDone` runs inside the call when the keys are at hand.
    void Verify(const QString& provider, const QString& idToken, const QString& nonce, net::Callback<Identity> onDone);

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

    std::map<QString, Issuer> issuers;
    QNetworkAccessManager* network = nullptr;
};

} // namespace server
