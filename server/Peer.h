/// One connected client. It guards the door: what floods, cannot be read or is never collected ends the link here.
#pragma once

#include "net/protocol/Link.h"
#include "net/protocol/Message.h"
#include "server/RateLimiter.h"

#include <memory>

namespace server {

class Peer : public QObject {
    Q_OBJECT

public:
    Peer(std::unique_ptr<net::Link> link, int rateLimit, QObject* parent);

    void Send(const net::Message& message) { Send(message.Encode()); }
    /// Never emits `gone` from inside the call, so it is safe while walking a room.
    void Send(const QByteArray& encoded);
    /// Hangs up and deletes this peer later.
    void Drop(const char* reason);

    /// The requests that the database has not answered yet.
    struct Queue {
        int Requests = 0;
        qint64 Bytes = 0;
        size_t Worker = 0;
    } InFlight;

signals:
    void received(const net::Message& message);
    void gone();

private:
    void onBytes(const QByteArray& bytes);
    void end();

    net::Link* link;
    RateLimiter rate;
};

} // namespace server
