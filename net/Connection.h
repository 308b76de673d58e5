/// Requests and their answers over one link. The link is dialled when a request needs it, so an unreachable server
/// costs nothing but that request. Every request is answered exactly once, unless the connection is destroyed first.
#pragma once

#include "net/Endpoint.h"
#include "net/protocol/Message.h"

#include <map>

namespace net {

class Connection : public QObject {
    Q_OBJECT

public:
    /// Seconds without any answer after which the waiting requests fail.
    static constexpr float TIME_OUT = 30;

    explicit Connection(Endpoint server);

    const Endpoint& Server() const { return server; }
    /// The login that requests are made under from now on.
    void SetToken(const QString& newToken) { token = newToken; }

    void Request(Operation operation, const QCborMap& body, Callback<QCborMap> onAnswer);
    void RequestAs(const QString& login, Operation operation, const QCborMap& body, Callback<QCborMap> onAnswer);
    /// A request whose answer holds nothing.
    void Command(Operation operation, const QCborMap& body, Callback<Done> onDone);
    /// A request whose answer `read` turns into a value.
    template <typename T, typename Reader>
    void Fetch(Operation operation, const QCborMap& body, Callback<T> onValue, Reader read)
    {
        Request(operation, body, [onValue = std::move(onValue), read](const Result<QCborMap>& answer) {
            if (onValue)
                onValue(answer ? Result<T>(read(*answer)) : Result<T>(answer.Failure()));
        });
    }

    /// Lets time pass. The game calls it with its frame clock.
    void Advance(float seconds);
    bool IsIdle() const { return pending.empty(); }

signals:
    /// The server does not know this login any more. Emitted after the refused request's callback.
    void loginRefused(const QString& token);

private:
    struct Pending {
        QString Token;
        Callback<QCborMap> OnAnswer;
    };

    void dial();
    void onMessage(const QByteArray& bytes);
    void finish(quint32 id, const Result<QCborMap>& result);
    void failAll(const QString& reason);

    Endpoint server;
    Link* link = nullptr;
    QString token;
    std::map<quint32, Pending> pending;
    quint32 lastId = 0;
    float waited = 0;
};

} // namespace net
