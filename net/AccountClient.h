/// Who this device is to the server. It keeps the login between runs and puts it on the connection, so that every
/// other client's requests are made under it.
#pragma once

#include "net/Connection.h"
#include "net/LoginFile.h"

namespace net {

/// Where and how to obtain an ID token that the server will accept from the current login.
struct SignInChallenge {
    QString Provider;
    QUrl Issuer;
    QString ClientId;
    /// Some issuers want one even from an installed program, where it is no secret.
    QString ClientSecret;
    QString Nonce;
    QString Salt;
};

struct Credential {
    SignInChallenge Challenge;
    QString IdToken;
};

/// A request to be made later.
struct PreparedRequest {
    Operation Kind;
    QCborMap Body;
};

class AccountClient : public QObject {
    Q_OBJECT

public:
    /// Logins are kept in `folder`, one file for each server.
    AccountClient(Connection& connection, const QString& folder);

    const std::optional<Login>& Current() const { return trial ? trial : stored.Current; }

    /// However often this is asked before an answer comes, the server makes one user.
    void SignInAnonymously(Callback<Login> onDone);
    void GetChallenge(const QString& provider, Callback<SignInChallenge> onDone);
    /// Gives the current user this identity. Fails with `Conflict` when it has another owner.
    void LinkIdentity(const Credential& credential, Callback<Login> onDone);
    /// Changes to the identity's owner on trial: until `KeepTrial`, a restart or `AbandonTrial` brings the previous
    /// login back.
    void SignIn(const Credential& credential, Callback<Login> onDone);
    void KeepTrial();
    void AbandonTrial();
    /// Asks the server for the current user's name and e-mail address.
    void Refresh(Callback<Login> onDone);
    /// Gives the login up at once. `lastRequests` and then the revocation reach the server under it as soon as the
    /// server can be reached, in this run or a later one.
    void SignOut(const QList<PreparedRequest>& lastRequests = {});
    void DeleteUser(Callback<Done> onDone);

    /// Lets time pass, for retries.
    void Advance(float seconds);

signals:
    /// The server no longer knows the login, which has been dropped.
    void loginLost();

private:
    void askAboutCurrent(Operation operation, const QCborMap& body, Callback<Login> onDone);
    void retire(const Login& login, const QList<PreparedRequest>& lastRequests = {});
    void sendNextFarewell();
    void save();

    Connection& connection;
    QString path;
    LoginFile stored;
    std::optional<Login> trial;
    QString signUpAttempt;
    bool isSendingFarewell = false;
    float untilRetry = 0;
};

} // namespace net
