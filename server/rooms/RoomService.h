/// Matchmaking: which rooms exist in each region, and who sits where. Rooms live in memory and on one thread, which
/// makes every request atomic.
#pragma once

#include "server/rooms/Room.h"

#include <list>
#include <map>
#include <unordered_map>

namespace server {

class RoomService {
public:
    void Handle(Peer& peer, const net::Message& request);
    /// The peer's link has ended.
    void Remove(Peer& peer);

private:
    /// Oldest first.
    using Rooms = std::list<Room>;

    struct Visitor {
        Peer* Client;
        QString Region;
        QString NickName;
        std::optional<Rooms::iterator> Seat = {};
        int Number = 0;
    };

    void admit(Peer& peer, const QCborMap& body);
    void handleInLobby(Visitor& visitor, net::Operation request, const QCborMap& body);
    static void handleInRoom(Room& room, int sender, net::Operation request, const QCborMap& body);
    void joinRandom(Visitor& visitor, const QCborMap& body);
    void joinByName(Visitor& visitor, const QCborMap& body, bool mayCreate);
    void create(Visitor& visitor, const QString& name, const net::RoomOptions& options);
    static void seat(Visitor& visitor, Rooms::iterator room);
    void unseat(Visitor& visitor);

    std::unordered_map<Peer*, Visitor> visitors;
    Rooms rooms;
    std::map<std::pair<QString, QString>, Rooms::iterator> byRegionAndName;
};

} // namespace server
