/*
 * Obtains, swaps and gives up logins, keeping the stored one on disk and the right token on the
 * connection. A sign-in with an identity is first held in memory as a trial, which hides the
 * stored login until it is kept or abandoned. Logins given up go through retire, which queues
 * their last requests on disk as farewells. Advance must be called regularly, because it restarts
 * that queue after a failure or a new start.
 */
#include "net/AccountClient.h"

#include "net/protocol/Keys.h"
#include "net/protocol/Secrets.h"

namespace net {
namespace {

constexpr float RETRY_INTERVAL = 5;

QCborMap toCbor(const Credential& credential)
{
    return {{key::PROVIDER, credential.Challenge.Provider},
            {key::SALT, credential.Challenge.Salt},
            {key::ID_TOKEN, credential.IdToken}};
}

template <typename T>
void report(const Callback<T>& callback, const Result<T>& result)
{
    if (callback)
        callback(result);
}

} // namespace

// The file is read from path, so path must stay declared before stored in the class.
AccountClient::AccountClient(Connection& connection, const QString& folder)
    : connection(connection), path(folder + u'/' + connection.Server().FileName()), stored(LoginFile::Read(path))
{
    connection.SetToken(stored.Current.value_or(Login()).Token);
    connect(&connection, &Connection::loginRefused, this, [this](const QString& token) {
        // Farewells are sent under logins already given up, and their refusal must not drop the
        // login now stored. Refusals during a trial are ignored too.
        if (trial || !stored.Current || stored.Current->Token != token)
            return;
        stored.Current.reset();
        save();
        emit loginLost();
    });
}

void AccountClient::SignInAnonymously(Callback<Login> onDone)
{
    // A failed attempt keeps its secret. If the server made the user but its answer was lost,
    // asking again names the same attempt; after a success the next sign-up gets a new one.
    if (signUpAttempt.isEmpty())
        signUpAttempt = RandomAlphanumeric(SECRET_LENGTH);
    const auto onAnswer = [this, attempt = signUpAttempt, onDone = std::move(onDone)](const Result<Login>& login) {
        // Two calls may share one attempt. The first success stores the login and clears the
        // attempt, so the second answer no longer matches and is merely passed to its callback.
        if (login && attempt == signUpAttempt) {
            signUpAttempt.clear();
            stored.Current = *login;
            save();
        }
        report(onDone, login);
    };
    connection.Fetch<Login>(Operation::SignInAnonymously, {{key::ATTEMPT, signUpAttempt}}, onAnswer, &Login::FromCbor);
}

void AccountClient::GetChallenge(const QString& provider, Callback<SignInChallenge> onDone)
{
    const QString salt = RandomAlphanumeric(SECRET_LENGTH);
    // The nonce is made from the token in use and a fresh salt. The credential later carries the
    // salt but not the nonce.
    const QString nonce = SignInNonce(Current().value_or(Login()).Token, salt);
    connection.Fetch(Operation::IdentityProviderGet, {{key::PROVIDER, provider}}, std::move(onDone),
                     [provider, nonce, salt](const QCborMap& answer) {
                         return SignInChallenge{provider,
                                                QUrl(answer[key::ISSUER].toString()),
                                                answer[key::CLIENT_ID].toString(),
                                                answer[key::CLIENT_SECRET].toString(),
                                                nonce,
                                                salt};
                     });
}

void AccountClient::LinkIdentity(const Credential& credential, Callback<Login> onDone)
{
    askAboutCurrent(Operation::LinkIdentity, toCbor(credential), std::move(onDone));
}

void AccountClient::SignIn(const Credential& credential, Callback<Login> onDone)
{
    const auto onAnswer = [this, onDone = std::move(onDone)](const Result<Login>& login) {
        if (login) {
            // The trial is not written to disk, which is why a restart returns to the stored
            // login. The token is set by hand because save is not called.
            trial = *login;
            connection.SetToken(login->Token);
        }
        report(onDone, login);
    };
    connection.Fetch<Login>(Operation::SignInWithIdentity, toCbor(credential), onAnswer, &Login::FromCbor);
}

void AccountClient::KeepTrial()
{
    if (!trial)
        return;
    // The trial takes the stored login's place, and the stored login is the one to be given up.
    std::swap(trial, stored.Current);
    // After the swap the trial holds the former login, so abandoning it retires that one.
    AbandonTrial();
    // Needed when no login was stored before: nothing is retired then, so nothing else has written
    // the kept trial.
    save();
}

void AccountClient::AbandonTrial()
{
    // The trial is emptied before retire, whose save then puts the stored login's token back on
    // the connection.
    if (const std::optional<Login> abandoned = std::exchange(trial, std::nullopt))
        retire(*abandoned);
}

void AccountClient::Refresh(Callback<Login> onDone)
{
    askAboutCurrent(Operation::Me, {}, std::move(onDone));
}

void AccountClient::SignOut(const QList<PreparedRequest>& lastRequests)
{
    // With the trial gone first, the last requests are sent under the stored login.
    AbandonTrial();
    if (const std::optional<Login> login = std::exchange(stored.Current, std::nullopt))
        retire(*login, lastRequests);
}

void AccountClient::DeleteUser(Callback<Done> onDone)
{
    const QString token = Current().value_or(Login()).Token;
    connection.Command(Operation::DeleteUser, {}, [this, token, onDone = std::move(onDone)](const Result<Done>& done) {
        // The login may have changed while the server worked, so it is dropped only if it is still
        // the one that the deletion was asked for.
        if (done && stored.Current && stored.Current->Token == token) {
            stored.Current.reset();
            save();
        }
        report(onDone, done);
    });
}

void AccountClient::Advance(float seconds)
{
    untilRetry -= seconds;
    if (untilRetry <= 0)
        sendNextFarewell();
}

void AccountClient::askAboutCurrent(Operation operation, const QCborMap& body, Callback<Login> onDone)
{
    const QString token = Current().value_or(Login()).Token;
    const auto onAnswer = [this, onDone = std::move(onDone)](const Result<Login>& login) {
        // An answer for a login that has since been replaced is not stored, and an unchanged one
        // causes no write to disk.
        if (login && stored.Current && stored.Current->Token == login->Token &&
            stored.Current->ToCbor() != login->ToCbor()) {
            stored.Current = *login;
            save();
        }
        report(onDone, login);
    };
    connection.Fetch<Login>(operation, body, onAnswer, [token](const QCborMap& answer) {
        Login login = Login::FromCbor(answer);
        // The login keeps the token that the question was asked under, which the comparison above
        // relies on.
        login.Token = token;
        return login;
    });
}

void AccountClient::retire(const Login& login, const QList<PreparedRequest>& lastRequests)
{
    // Each message carries the retired login's own token, as the connection moves on to another.
    // The 0 is no real id; RequestAs assigns one on sending.
    for (const PreparedRequest& request : lastRequests)
        stored.Farewells.append(Message::Request(request.Kind, 0, login.Token, request.Body));
    // The sign-out goes last, since the requests before it need the login to be valid still.
    stored.Farewells.append(Message::Request(Operation::SignOut, 0, login.Token, {}));
    save();
    sendNextFarewell();
}

void AccountClient::sendNextFarewell()
{
    untilRetry = RETRY_INTERVAL;
    // One farewell is under way at a time. That keeps their order and ensures that removeFirst
    // takes off the one just answered, as new ones are added at the end.
    if (isSendingFarewell || stored.Farewells.isEmpty())
        return;
    isSendingFarewell = true;
    const Message request = stored.Farewells.first();
    connection.RequestAs(request.Token, request.Kind, request.ParseBody().value_or(QCborMap()),
                         [this](const Result<QCborMap>& answer) {
                             isSendingFarewell = false;
                             // A passing failure leaves the farewell at the front for a later
                             // Advance. Any other failure drops it, or it would block those behind
                             // it for good.
                             if (!answer && answer.Failure().IsTransient())
                                 return;
                             stored.Farewells.removeFirst();
                             save();
                             sendNextFarewell();
                         });
}

void AccountClient::save()
{
    // Every change to the stored login must end here, so that the connection's token follows it,
    // even if the file cannot be written.
    connection.SetToken(Current().value_or(Login()).Token);
    if (!stored.Write(path))
        qWarning("The login cannot be stored in %s; it will last for this run only", qUtf8Printable(path));
}

} // namespace net
