/*
 * Follows a link from admission to its end and sends each of its requests to the lobby side or the
 * room side, depending on whether the visitor has a seat. Taking and giving up a seat change the
 * visitor, the room and the lobby's filing together, so other code should not set a seat by
 * itself. Rooms live in a list because its iterators stay valid while other rooms come and go;
 * seats and the name index both hold such iterators. A room is seated as soon as it is created and
 * is destroyed when its last member leaves.
 */
#include "server/rooms/RoomService.h"

#include "net/protocol/Keys.h"
#include "net/protocol/Secrets.h"
#include "server/Journal.h"
#include "server/Peer.h"
#include "server/PlainText.h"
#include "server/rooms/LobbyFilter.h"

namespace server {

using net::Message;
using net::Operation;
namespace key = net::key;
namespace room_error = net::room_error;

namespace {

/// Every room is a battle, of one or two.
constexpr int MAX_PLAYERS = 2;
constexpr int MAX_NICK_NAME_LENGTH = 64;
constexpr int MAX_ROOM_NAME_LENGTH = 256;
constexpr int GENERATED_NAME_LENGTH = 24;

/// Empty for one that others must not see.
QString nickNameIn(const QCborMap& body)
{
    // A name that is too long is cut, not refused.
    const QString name = body[key::NICK_NAME].toString().left(MAX_NICK_NAME_LENGTH);
    if (IsPlainText(name))
        return name;
    journal::Note("Refused a nickname", QStringLiteral("it has control or format characters"));
    return {};
}

void failJoin(Peer& peer, int code, const char* text)
{
    peer.Send(Message::Event(Operation::RoomJoinFailed, {{key::CODE, code}, {key::TEXT, text}}));
}

} // namespace

void RoomService::Handle(Peer& peer, const Message& request)
{
    const std::optional<QCborMap> body = request.ParseBody();
    if (!body) {
        peer.Drop("its message cannot be read");
        return;
    }
    // Requests from a link that was not admitted are ignored without an answer.
    const auto found = visitors.find(&peer);
    if (found == visitors.end())
        return;

    Visitor& visitor = found->second;
    if (request.Kind == Operation::RoomLeave) {
        // Does nothing without a seat, so a repeated leave gets the same answer as the first.
        unseat(visitor);
        peer.Send(Message::Event(Operation::RoomLeft));
    } else if (request.Kind == Operation::RoomSetNickName) {
        // Stored even without a seat, since the next room takes the name from here.
        visitor.NickName = nickNameIn(*body);
        if (visitor.Seat)
            (*visitor.Seat)->Rename(visitor.Number, visitor.NickName);
    } else if (visitor.Seat) {
        // Join and create requests from a seated visitor end here too and are ignored, so nobody
        // sits in two rooms.
        handleInRoom(**visitor.Seat, visitor.Number, request.Kind, *body);
    } else {
        handleInLobby(visitor, request.Kind, *body);
    }
}

void RoomService::Remove(Peer& peer)
{
    // The extracted node keeps the visitor alive until its seat is given up. For a link that was
    // not admitted it is empty.
    if (const auto entry = visitors.extract(&peer))
        unseat(entry.mapped());
}

void RoomService::Admit(Peer& peer, const Message& request, const QString& uid)
{
    // A body that cannot be read counts as empty, which leaves the decision to the region check.
    const QCborMap body = request.ParseBody().value_or(QCborMap());
    const QString region = net::ResolveRegion(body[key::REGION].toString());
    if (std::ranges::count(net::REGION_TOKENS, QStringView(region)) == 0) {
        peer.Send(Message::Answer(0, net::Error{net::ErrorCode::NotFound, QStringLiteral("There is no such region")}));
        return;
    }
    // A second admission changes nothing: the first visitor stays, with its region and seat.
    if (!visitors.try_emplace(&peer, Visitor{&peer, uid, region, nickNameIn(body)}).second)
        return;
    peer.Send(Message::Event(Operation::RoomConnected));
}

void RoomService::handleInLobby(Visitor& visitor, Operation request, const QCborMap& body)
{
    if (request == Operation::RoomJoinRandom)
        joinRandom(visitor, body);
    else if (request == Operation::RoomCreate)
        create(visitor, net::RandomAlphanumeric(GENERATED_NAME_LENGTH), net::RoomOptions::FromCbor(body));
    else if (request == Operation::RoomJoin || request == Operation::RoomJoinOrCreate)
        joinByName(visitor, body, request == Operation::RoomJoinOrCreate);
}

void RoomService::handleInRoom(Room& room, int sender, Operation request, const QCborMap& body)
{
    if (request == Operation::RoomCall)
        room.Call(sender, body[key::NAME].toString(), body[key::ARGUMENTS],
                  static_cast<net::Delivery>(body[key::DELIVERY].toInteger()));
    else if (request == Operation::RoomSetOpen && sender == room.MasterNumber())
        room.SetOpen(sender, body[key::OPEN].toBool());
    else if (request == Operation::RoomSetProperties && sender == room.MasterNumber())
        room.SetProperties(body[key::PROPERTIES].toMap());
    else
        return;
    // Openness and properties decide whether and where the lobby files the room, so it is filed
    // anew after a change.
    lobby.Update(room);
}

void RoomService::joinRandom(Visitor& visitor, const QCborMap& body)
{
    const std::optional<LobbyFilter> filter = LobbyFilter::Parse(body[key::FILTER].toString());
    if (!filter) {
        failJoin(*visitor.Client, room_error::INVALID_REQUEST, "The filter is not understood");
        return;
    }
    // The lobby files only open, visible and unfilled rooms, so a match needs none of the checks
    // that `joinByName` makes.
    const Room* match =
        lobby.Oldest(visitor.Region, body[key::LOBBY].toString(), body[key::MAX_PLAYERS].toInteger(), *filter);
    if (!match)
        failJoin(*visitor.Client, room_error::NO_MATCH, "No match found");
    else
        seat(visitor, byRegionAndName.at({match->Region(), match->Name()}));
}

void RoomService::joinByName(Visitor& visitor, const QCborMap& body, bool mayCreate)
{
    // Before looking: any answer, a seat too, tells whether the name was taken.
    if (!mayGuess(visitor.Uid)) {
        failJoin(*visitor.Client, room_error::INVALID_REQUEST, "Too many rooms were asked for by name: wait a while");
        return;
    }
    const QString name = body[key::NAME].toString();
    // Names are looked up within the visitor's own region. A room that is found but full or closed
    // fails the join even when creating is allowed.
    const auto found = byRegionAndName.find({visitor.Region, name});
    if (found == byRegionAndName.end() && mayCreate)
        create(visitor, name, net::RoomOptions::FromCbor(body));
    else if (found == byRegionAndName.end())
        failJoin(*visitor.Client, room_error::NOT_FOUND, "There is no such room");
    else if (found->second->IsFull())
        failJoin(*visitor.Client, room_error::FULL, "The room is full");
    else if (!found->second->Options().IsOpen)
        failJoin(*visitor.Client, room_error::CLOSED, "The room is closed");
    else
        seat(visitor, found->second);
}

void RoomService::create(Visitor& visitor, const QString& name, const net::RoomOptions& options)
{
    if (name.isEmpty() || name.size() > MAX_ROOM_NAME_LENGTH || options.MaxPlayers < 1 ||
        options.MaxPlayers > MAX_PLAYERS) {
        failJoin(*visitor.Client, room_error::INVALID_REQUEST, "The room's name or size is not allowed");
        return;
    }
    const auto room = rooms.emplace(rooms.end(), visitor.Region, name, options);
    // `emplace` would leave an existing entry as it is, so the name must be free by now:
    // `joinByName` has looked it up, and generated names are long and random.
    byRegionAndName.emplace(std::pair(visitor.Region, name), room);
    seat(visitor, room);
}

bool RoomService::mayGuess(const QString& uid)
{
    // A player who mistypes a keyword tries again every few seconds at most.
    constexpr int GUESSES_PER_SECOND = 1;
    // Sweeping only after the table has grown keeps the cost per guess low: if 100 entries survive
    // a sweep, the next comes at 1224.
    if (guesses.size() >= sweepGuessesAt) {
        // Asks a copy, so the question cannot change the limiter that stays in the table.
        std::erase_if(guesses, [](auto& entry) { return RateLimiter(entry.second).IsRested(); });
        sweepGuessesAt = 2 * guesses.size() + 1024;
    }
    // An existing limiter is kept. It belongs to the login and not to the link, so reconnecting
    // does not reset it.
    if (guesses.try_emplace(uid, GUESSES_PER_SECOND).first->second.Allow(0))
        return true;
    journal::Note("Refused a room by name", QStringLiteral("its login asks for rooms by name too fast"));
    return false;
}

void RoomService::seat(Visitor& visitor, Rooms::iterator room)
{
    // The visitor must not have a seat yet: overwriting one would leave its old room with a member
    // that nobody removes.
    visitor.Seat = room;
    visitor.Number = room->Add(*visitor.Client, visitor.NickName);
    lobby.Update(*room);
}

void RoomService::unseat(Visitor& visitor)
{
    // Clears the seat first, so a second call finds nothing to undo.
    const std::optional<Rooms::iterator> seat = std::exchange(visitor.Seat, std::nullopt);
    if (!seat)
        return;
    Room& room = **seat;
    room.Remove(visitor.Number);
    if (room.IsEmpty()) {
        // The lobby and the name index still need the room to find their entries, so the list lets
        // go of it last.
        lobby.Remove(room);
        byRegionAndName.erase({room.Region(), room.Name()});
        rooms.erase(*seat);
    } else {
        // A freed place can make the room available to random joins again.
        lobby.Update(room);
    }
}

} // namespace server
