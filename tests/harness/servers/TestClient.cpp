/*
 * Turns the callback interfaces of net::Client into calls that hold a test until the answer is
 * there. Requests go through Await, which has Pump turn the event loop until the callback has run.
 * Some methods return the Result for the test to judge, while those that use valueOf throw its
 * failure text.
 */
#include "tests/harness/servers/TestClient.h"

#include "engine/Text.h"
#include "tests/harness/servers/IssuerProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace {

template <typename T>
T valueOf(const net::Result<T>& result)
{
    if (!result)
        throw std::runtime_error(result.Failure().Text.toStdString());
    return *result;
}

} // namespace

void Pump(const std::function<bool()>& isDone)
{
    if (isDone())
        return;
    QTimer alarm; // Wakes the loop, for a condition that no event announces.
    alarm.start(20);
    for (const QDeadlineTimer deadline(60'000); !isDone();) {
        if (deadline.hasExpired())
            throw std::runtime_error("Waited in vain.");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Objects given to deleteLater would otherwise pile up: processEvents, called outside a
        // running event loop, leaves their deletion waiting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QString SignUp(const net::Endpoint& server)
{
    // The client ends with this line, and only the token is kept. value() throws if there is no
    // login.
    return TestClient(server).Accounts.Current().value().Token;
}

// QTemporaryDir is the first base class, so its folder exists by the time path() is handed to
// net::Client. Each client thus keeps its data apart from the others.
TestClient::TestClient(net::Endpoint server, Start start) : net::Client(std::move(server), path())
{
    if (start == Start::SignedIn)
        SignInAnonymously();
}

void TestClient::SignInAnonymously()
{
    valueOf(Await<net::Login>([&](auto done) { Accounts.SignInAnonymously(done); }));
}

void TestClient::SignInAs(IssuerProcess& issuer, const QString& account)
{
    const net::SignInChallenge challenge = Challenge();
    // The token has to carry the nonce of this very challenge, so both go into the credential
    // together.
    const net::Credential credential{challenge, issuer.Mint(account, challenge.Nonce)};
    valueOf(Await<net::Login>([&](auto done) { Accounts.SignIn(credential, done); }));
    Accounts.KeepTrial();
}

net::SignInChallenge TestClient::Challenge()
{
    return valueOf(Await<net::SignInChallenge>([&](auto done) { Accounts.GetChallenge(u"google"_s, done); }));
}

net::Result<QCborMap> TestClient::Ask(net::Operation operation, const QCborMap& body)
{
    return Await<QCborMap>([&](auto done) { Wire.Request(operation, body, done); });
}

net::Result<net::Done> TestClient::Merge(const QString& path, const QCborMap& fields)
{
    return Await<net::Done>([&](auto done) { Documents.Merge(path, fields, done); });
}

QCborMap TestClient::Document(const QString& path)
{
    const auto fields = Await<std::optional<QCborMap>>([&](auto done) { Documents.Get(path, done); });
    // Two layers are unwrapped here: a request that failed and a document that does not exist both
    // end as an empty map.
    return fields ? fields->value_or(QCborMap()) : QCborMap();
}

net::Result<net::Done> TestClient::Write(const net::TreeNode& changes)
{
    return Await<net::Done>([&](auto done) { Tree.Update(u"users/"_s + Uid(), changes, done); });
}

net::TreeNode TestClient::Data()
{
    return valueOf(Await<net::TreeNode>([&](auto done) { Tree.Get(u"users/"_s + Uid(), done); }));
}
