/// Another device, without a game: the real clients, with a way to wait for their answers.
#pragma once

#include "net/Client.h"
#include "net/protocol/Keys.h"

#include <QTemporaryDir>

class IssuerProcess;

/// Handles events, with no frames, until `isDone`. Throws when that takes more than a minute.
void Pump(const std::function<bool()>& isDone);

/// Makes a request and waits for its answer: `Await<TreeNode>([&](auto done) { client.Tree.Get(path, done); })`.
template <typename T, typename Ask>
net::Result<T> Await(Ask ask)
{
    const auto answer = std::make_shared<std::optional<net::Result<T>>>();
    ask(net::Callback<T>([answer](const net::Result<T>& result) { *answer = result; }));
    Pump([&] { return answer->has_value(); });
    return answer->value();
}

/// The token of a new anonymous user of that server, for a room client to play under.
QString SignUp(const net::Endpoint& server);

class TestClient : private QTemporaryDir, public net::Client {
public:
    enum class Start { SignedIn, WithoutLogin };

    explicit TestClient(net::Endpoint server, Start start = Start::SignedIn);

    QString Uid() const { return Accounts.Current().value_or(net::Login()).Uid; }
    QString Folder() const { return path(); }

    /// These two throw when they fail.
    void SignInAnonymously();
    /// As the account's owner, who is made if need be. Skips the browser.
    void SignInAs(IssuerProcess& issuer, const QString& account);
    net::SignInChallenge Challenge();

    net::Result<QCborMap> Ask(net::Operation operation, const QCborMap& body = {});
    net::Result<net::Done> Merge(const QString& path, const QCborMap& fields);
    /// Empty when there is none, or it may not be read.
    QCborMap Document(const QString& path);
    net::Result<net::Done> Write(const net::TreeNode& changes);
    /// The user's own node.
    net::TreeNode Data();
};
