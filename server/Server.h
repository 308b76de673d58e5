/// The game's cloud and its battle rooms, behind any link. Its own thread only routes messages and relays battles;
/// everything that waits for a disk happens on workers.
#pragma once

#include "net/protocol/Link.h"
#include "server/Settings.h"
#include "server/Unsent.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <memory>
#include <unordered_set>

namespace net {
struct Message;
}

namespace server {

class IdentityVerifier;
class Peer;
class RoomService;
class WorkerPool;

class Server : public QObject {
public:
    /// Returns at once: the database is opened, and made if need be, by the first request.
    explicit Server(const Settings& settings);
    /// Finishes the requests that were handed to the database.
    ~Server() override;

    void Accept(std::unique_ptr<net::Link> link);
    /// The client's end of a new in-process link.
    std::unique_ptr<net::Link> ConnectLocally();

private:
    void route(Peer& peer, const net::Message& message);
    /// Counts what has gone out since, drops the slowest readers while all together hold too much, and ends counts
    /// of log lines.
    void sweep();
    /// Drops the clients that hold the most of unfinished requests while all together hold too much.
    void trimUnfinished();
    void admitToRooms(Peer& peer, const net::Message& request);
    void signUp(Peer& peer, const net::Message& request);
    void describeProvider(Peer& peer, const net::Message& request);
    void verifyThenSubmit(Peer& peer, const net::Message& request);

    int rateLimit;
    int signUpsPerMinute;
    int signUpsThisMinute = 0;
    QDeadlineTimer minuteEnds;
    Tallies tallies;
    std::unordered_set<Peer*> peers;
    QTimer sweeper;
    std::unique_ptr<RoomService> rooms;
    std::unique_ptr<IdentityVerifier> verifier;
    std::unique_ptr<WorkerPool> workers;
};

} // namespace server
