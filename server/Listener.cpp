#include "server/Listener.h"

#include "net/protocol/WebSocketLink.h"
#include "server/Server.h"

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

} // namespace server
