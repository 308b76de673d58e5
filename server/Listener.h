/// Accepts WebSocket connections, plain or over TLS, and hands them to the server.
#pragma once

#include <QSslConfiguration>
#include <QWebSocketServer>

#include <optional>

namespace server {

class Server;

class Listener {
public:
    explicit Listener(Server& server, const std::optional<QSslConfiguration>& tls = std::nullopt);

    /// Port 0 takes any free one.
    bool Listen(const QHostAddress& address, quint16 port);
    QString ErrorText() const { return sockets.errorString(); }
    QUrl Url() const { return sockets.serverUrl(); }

private:
    QWebSocketServer sockets;
};

} // namespace server
