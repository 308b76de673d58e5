/// The network transport. Both ends send a heartbeat, so a link that goes silent is noticed within ten seconds even
/// when no packet says so. It keeps real time, as the network does, whatever the game's clock is doing.
#pragma once

#include "net/protocol/Link.h"

#include <QTimer>

class QUrl;
class QWebSocket;

namespace net {

class WebSocketLink : public Link {
public:
    /// Dials a server.
    explicit WebSocketLink(const QUrl& address);
    /// Takes over a socket that a server has accepted.
    explicit WebSocketLink(QWebSocket* accepted);
    ~WebSocketLink() override;

    void Send(const QByteArray& message) override;
    qint64 Backlog() const override;
    qint64 Unfinished() const override { return unfinished; }

private:
    enum class State { Dialling, Open, Closed };

    WebSocketLink(QWebSocket* socket, qsizetype maxIncomingBytes, qsizetype maxFrameBytes);

    void close() final;
    void onOpened();
    void onTick();
    void fail(const QString& reason);

    QWebSocket* socket;
    State state = State::Dialling;
    QByteArrayList unsent;
    QTimer ticker{this};
    int silentTicks = 0;
    qint64 unfinished = 0;
    bool hasSentSinceTick = false;
};

} // namespace net
