/// One connected client. It guards the door: what floods, cannot be read or is never collected ends the link here.
#pragma once

#include "net/protocol/Link.h"
#include "net/protocol/Message.h"
#include "server/RateLimiter.h"
#include "server/Unsent.h"

#include <QDeadlineTimer>

#include <memory>

namespace server {

class Peer : public QObject {
    Q_OBJECT

public:
    Peer(std::unique_ptr<net::Link> link, int rateLimit, Tallies& tallies, QObject* parent);
    ~Peer() override;

    void Send(const net::Message& message) { Send(message.Encode()); }
    /// Never emits `gone` from inside the call, so it is safe while walking a room. Drops a client that has too much
    /// waiting, or that has anything waiting when all clients together have too much.
    void Send(const QByteArray& encoded);
    /// Counts what it sent others against its own rate, so that one sender's calls cannot flood a room.
    bool Charge(qint64 fannedOutBytes) { return rate.AllowBytes(fannedOutBytes); }
    /// Brings its share of the total up to date: what was waiting may have gone out since the last send.
    void Recount();
    qint64 Unsent() const { return counted; }
    /// What it holds of a request that has not yet arrived whole.
    qint64 Unfinished() const { return countedUnfinished; }
    /// Whether an answer this large may go out now.
    bool HasRoomFor(qint64 bytes) const { return server::HasRoomFor(unsent.Bytes(), bytes); }
    /// Hangs up and deletes this peer later.
    void Drop(const char* reason);

    /// The requests that the database has not answered yet.
    struct Queue {
        int Requests = 0;
        qint64 Bytes = 0;
    } InFlight;

    /// The sign-up attempts that this link has made this minute, and the last of them, which it may repeat for free.
    struct SignUps {
        int Count = 0;
        QDeadlineTimer MinuteEnds{0};
        QString Last;
    } MadeUsers;

signals:
    void received(const net::Message& message);
    /// More of a request has arrived, but not all of it.
    void arriving();
    void gone();

private:
    void onBytes(const QByteArray& bytes);
    void end();

    net::Link* link;
    RateLimiter rate;
    ByteTally& unsent;
    ByteTally& unfinished;
    qint64 counted = 0;
    qint64 countedUnfinished = 0;
    qint64 allowance = MAX_UNSENT_PER_CLIENT;
};

} // namespace server
