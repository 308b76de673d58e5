/// Matchmaking: which rooms exist in each region, and who sits where. Rooms live in memory and on one thread, which
/// makes every request atomic. Only a signed-in link is let in, and only a room's master changes the room.
#pragma once

#include "server/RateLimiter.h"
#include "server/rooms/Lobby.h"
#include "server/rooms/Room.h"

#include <list>
#include <map>
#include <unordered_map>

namespace server {

class RoomService {
public:
    /// Lets a link in whose login proved to be `uid`.
    void Admit(Peer& peer, const net::Message& request, const QString& uid);
    bool IsAdmitted(Peer& peer) const { return visitors.contains(&peer); }
    void Handle(Peer& peer, const net::Message& request);
    /// The peer's link has ended.
    void Remove(Peer& peer);

private:
    /// Oldest first.
    using Rooms = std::list<Room>;

    struct Visitor {
        Peer* Client;
        QString Uid;
        QString Region;
        QString NickName;
        std::optional<Rooms::iterator> Seat = {};
        int Number = 0;
    };

    void handleInLobby(Visitor& visitor, net::Operation request, const QCborMap& body);
    void handleInRoom(Room& room, int sender, net::Operation request, const QCborMap& body);
    void joinRandom(Visitor& visitor, const QCborMap& body);
    void joinByName(Visitor& visitor, const QCborMap& body, bool mayCreate);
    void create(Visitor& visitor, const QString& name, const net::RoomOptions& options);
    void seat(Visitor& visitor, Rooms::iterator room);
    void unseat(Visitor& visitor);

    /// Whether the login may ask for one more room by name, taken or not: a friend's room is found by its
    /// name, which must not be guessed by trying names fast.
    bool mayGuess(const QString& uid);

    std::unordered_map<Peer*, Visitor> visitors;
    std::unordered_map<QString, RateLimiter> guesses;
    size_t sweepGuessesAt = 1024;
    Rooms rooms;
    Lobby lobby;
    std::map<std::pair<QString, QString>, Rooms::iterator> byRegionAndName;
};

} // namespace server
