#include "server/Listener.h"

#include "net/protocol/WebSocketLink.h"
#include "server/Server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>

namespace server {

Listener::Listener(Server& server, const std::optional<QSslConfiguration>& tls)
    : sockets(QStringLiteral("tessaro"), tls ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode)
{
    constexpr int MAX_HANDSHAKES = 1024;
    sockets.setMaxPendingConnections(MAX_HANDSHAKES);
    if (tls)
        sockets.setSslConfiguration(*tls);
    QObject::connect(&sockets, &QWebSocketServer::newConnection, &server, [this, &server] {
        while (QWebSocket* socket = sockets.nextPendingConnection())
            server.Accept(std::make_unique<net::WebSocketLink>(socket));
    });
}

bool Listener::Listen(const QHostAddress& address, quint16 port)
{
    if (!sockets.listen(address, port))
        return false;
    // A relayed call must not wait for the one before it to be acknowledged. Qt gives no way to an accepted WebSocket's
    // TCP socket, but that inherits the option from this one.
    const int on = 1;
    setsockopt(static_cast<int>(sockets.socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return true;
}

} // namespace server
