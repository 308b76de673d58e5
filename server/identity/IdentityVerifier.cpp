/*
 * Checks sign-ins against the issuers' keys, which it fetches when they are needed and counts as
 * fresh for an hour. `Verify` runs its check at once or, when keys are lacking, queues it behind
 * the issuer's running fetch; the end of that fetch, good or bad, runs the whole queue. Accepted
 * tokens are remembered until they expire, so that a second use is refused unless `Forgive` was
 * called. There are no locks: calls must come from the object's own thread.
 */
#include "server/identity/IdentityVerifier.h"

#include "net/protocol/Addresses.h"
#include "net/protocol/Secrets.h"

#include <QDateTime>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace server {
namespace {

constexpr std::chrono::hours KEY_LIFETIME{1};
constexpr std::chrono::seconds FETCH_INTERVAL{10};
constexpr int FETCH_TIME_OUT_MS = 8000;
/// Anybody may ask before signing in, so what waits for a slow issuer must stay small.
constexpr size_t MAX_WAITING = 256;

} // namespace

IdentityVerifier::IdentityVerifier(const QHash<QString, IdentityProvider>& providers)
{
    for (const auto& [name, provider] : providers.asKeyValueRange()) {
        if (!provider.ClientId.isEmpty())
            issuers.emplace(name, Issuer{provider});
    }
}

net::Result<IdentityProvider> IdentityVerifier::Provider(const QString& name) const
{
    if (const auto found = issuers.find(name); found != issuers.end())
        return found->second.Settings;
    return net::Error{net::ErrorCode::NotConfigured, QStringLiteral("Signing in is not set up on this server")};
}

void IdentityVerifier::Verify(const QString& provider, const QString& idToken, const QString& nonce,
                              net::Callback<Identity> onDone)
{
    if (const net::Result<IdentityProvider> settings = Provider(provider); !settings) {
        onDone(settings.Failure());
        return;
    }
    // The check and the fetch keep this reference after the call returns, so entries of `issuers`
    // must stay in place while a fetch runs.
    Issuer& issuer = issuers.at(provider);
    const bool isFetching = !issuer.Waiting.empty();
    const bool needsKeys = issuer.KeysExpire.hasExpired() || !issuer.Keys.contains(KeyIdOf(idToken));
    // If a fetch ended less than 10 seconds ago and none is running, the check goes ahead with the
    // keys at hand, even expired ones. Tokens with invented key ids thus cannot cause a request
    // each; they fail as wrongly signed.
    const bool waits = needsKeys && (isFetching || issuer.MayFetchAgain.hasExpired());
    if (waits && issuer.Waiting.size() == MAX_WAITING) {
        onDone(net::Error{net::ErrorCode::Unavailable, QStringLiteral("Too many sign-ins wait for the issuer")});
        return;
    }
    // Looks at the keys when it runs, not when it is made, so a queued check sees the fetched
    // ones.
    const auto check = [this, &issuer, idToken, nonce, onDone = std::move(onDone)] {
        if (issuer.Keys.isEmpty()) {
            onDone(net::Error{net::ErrorCode::Unavailable, QStringLiteral("The issuer's keys cannot be fetched")});
            return;
        }
        const net::Result<Identity> identity = CheckIdToken(idToken, issuer.Keys, issuer.Settings, nonce);
        if (identity && isSpent(idToken)) {
            onDone(net::Error{net::ErrorCode::InvalidIdentity,
                              QStringLiteral("The ID token was refused: it has been used before")});
            return;
        }
        // Spent at once, so that a second request with it, sent before the first is answered, is refused too.
        if (identity)
            spend(idToken, identity->Expires);
        onDone(identity);
    };
    if (!waits) {
        check();
        return;
    }
    // Must come before `fetchKeys`: a queue that is not empty marks a fetch as running, and a
    // fetch refused at once for its address runs the queue before it returns.
    issuer.Waiting.emplace_back(check);
    if (!isFetching)
        fetchKeys(issuer);
}

bool IdentityVerifier::isSpent(const QString& idToken)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // A token whose expiry is 1060 still passes `CheckIdToken` in that second, so its entry goes
    // only at 1061.
    while (!acceptedByExpiry.empty() && acceptedByExpiry.begin()->first < now) {
        accepted.remove(acceptedByExpiry.begin()->second);
        acceptedByExpiry.erase(acceptedByExpiry.begin());
    }
    return accepted.contains(net::Digest(idToken));
}

void IdentityVerifier::Forgive(const QString& idToken)
{
    // Only `accepted` decides whether a token is spent. Its entry in `acceptedByExpiry` stays
    // until `isSpent` clears it, when the token has expired anyway.
    accepted.remove(net::Digest(idToken));
}

void IdentityVerifier::spend(const QString& idToken, qint64 expires)
{
    if (const QString digest = net::Digest(idToken); !accepted.contains(digest)) {
        accepted.insert(digest);
        acceptedByExpiry.emplace(expires, digest);
    }
}

void IdentityVerifier::fetchKeys(Issuer& issuer)
{
    const auto onKeySet = [&issuer](const QJsonObject& document) {
        // A failed fetch arrives as an empty object and leaves the old keys in place.
        if (KeySet keys = ReadKeySet(document); !keys.isEmpty()) {
            issuer.Keys = std::move(keys);
            issuer.KeysExpire.setRemainingTime(KEY_LIFETIME);
        }
        issuer.MayFetchAgain.setRemainingTime(FETCH_INTERVAL);
        // The queue is emptied before the checks run, so that a callback that calls `Verify` again
        // neither changes the list being walked nor takes the fetch for still running.
        for (const auto& check : std::exchange(issuer.Waiting, {}))
            check();
    };
    const QString base = QUrl(issuer.Settings.Issuer).toString(QUrl::StripTrailingSlash);
    fetchJson(QUrl(base + QStringLiteral("/.well-known/openid-configuration")),
              [this, onKeySet](const QJsonObject& discovery) {
                  if (discovery.isEmpty())
                      onKeySet({});
                  else
                      fetchJson(QUrl(discovery[u"jwks_uri"].toString()), onKeySet);
              });
}

// Failures reach `onDone` as an empty object, since the queued sign-ins get their answer only
// through it.
void IdentityVerifier::fetchJson(const QUrl& address, std::function<void(const QJsonObject&)> onDone)
{
    if (!net::IsConfidential(address)) {
        qWarning("The issuer's address \"%s\" is not https", qUtf8Printable(address.toString()));
        onDone({});
        return;
    }
    if (!network)
        network = new QNetworkAccessManager(this);
    QNetworkRequest request(address);
    request.setTransferTimeout(FETCH_TIME_OUT_MS);
    QNetworkReply* reply = network->get(request);
    // With `this` as context the callback is dropped if the verifier is destroyed first; it holds
    // a reference into `issuers`.
    connect(reply, &QNetworkReply::finished, this, [reply, onDone = std::move(onDone)] {
        reply->deleteLater();
        const bool hasFailed = reply->error() != QNetworkReply::NoError;
        if (hasFailed)
            qWarning("The issuer cannot be reached: %s", qUtf8Printable(reply->errorString()));
        onDone(hasFailed ? QJsonObject() : QJsonDocument::fromJson(reply->readAll()).object());
    });
}

} // namespace server
