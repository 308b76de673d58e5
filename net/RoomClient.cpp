/*
 * Runs a state machine over one link: requests are accepted or refused by the current state, and
 * `onMessage` moves the state on when the server answers. `room` is set only between `onJoined`
 * and a leave or a lost link. State is changed before signals are emitted, because handlers may
 * call straight back into this object. Both ways of losing the link, by `Disconnect` or by the
 * other end, go through `dropLink` and then `reportDisconnected`.
 */
#include "net/RoomClient.h"

#include "net/protocol/Keys.h"
#include "net/protocol/Message.h"

namespace net {
namespace {

// Absent keys give number 0 and an empty name, so this can be applied to any event body, even one
// that concerns no player.
RoomPlayer playerFrom(const QCborMap& body)
{
    return {static_cast<int>(body[key::PLAYER].toInteger()), body[key::NICK_NAME].toString()};
}

} // namespace

RoomClient::RoomClient(Dialer dial, LoginToken login) : dial(std::move(dial)), login(std::move(login)) {}

bool RoomClient::Connect(const QString& wantedRegion)
{
    if (state != State::Disconnected)
        return false;
    state = State::Connecting;
    region = ResolveRegion(wantedRegion);
    // Ownership passes from the smart pointer to the Qt parent. From here the link is ended
    // through `dropLink`, or deleted with this object.
    link = dial(region).release();
    link->setParent(this);
    connect(link, &Link::received, this, &RoomClient::onMessage);
    connect(link, &Link::closed, this, [this](const QString& reason) {
        // Must be read before `dropLink` overwrites the state. Leaving counts as in a room because
        // `leftRoom` is still owed.
        const bool wasInRoom = state == State::InRoom || state == State::Leaving;
        dropLink();
        reportDisconnected(wasInRoom, reason);
    });
    // The only message here that carries the token; the later ones go out as events with an empty
    // one. It may be sent at once, since a link holds messages until it is up.
    link->Send(Message::Request(Operation::RoomConnect, 0, login(), {{key::REGION, region}, {key::NICK_NAME, nickName}})
                   .Encode());
    return true;
}

void RoomClient::Disconnect()
{
    if (!link)
        return;
    const bool wasInRoom = state == State::InRoom || state == State::Leaving;
    dropLink();
    // Queued so that the signals arrive after `Disconnect` has returned. Until then the state is
    // `Disconnecting`, in which `Connect` is refused.
    QMetaObject::invokeMethod(
        this, [this, wasInRoom] { reportDisconnected(wasInRoom, QStringLiteral("Disconnected by the client")); },
        Qt::QueuedConnection);
}

bool RoomClient::IsConnectedAndReady() const
{
    return link && state != State::Connecting;
}

void RoomClient::SetNickName(const QString& name)
{
    // The name is stored even without a link, and the next `Connect` sends it. Setting the same
    // name twice sends it once.
    if (std::exchange(nickName, name) != name && link)
        send(Operation::RoomSetNickName, {{key::NICK_NAME, name}});
}

bool RoomClient::JoinRandomRoom(const QString& lobby, int maxPlayers, const QString& filter)
{
    return join(Operation::RoomJoinRandom,
                {{key::LOBBY, lobby}, {key::MAX_PLAYERS, maxPlayers}, {key::FILTER, filter}});
}

bool RoomClient::CreateRoom(const RoomOptions& options)
{
    return join(Operation::RoomCreate, options.ToCbor());
}

bool RoomClient::JoinOrCreateRoom(const QString& name, const RoomOptions& options)
{
    QCborMap body = options.ToCbor();
    body.insert(key::NAME, name);
    return join(Operation::RoomJoinOrCreate, body);
}

bool RoomClient::JoinRoom(const QString& name)
{
    return join(Operation::RoomJoin, {{key::NAME, name}});
}

bool RoomClient::LeaveRoom()
{
    if (state != State::InRoom && state != State::Joining)
        return false;
    // From here a late `RoomJoined` or `RoomJoinFailed` no longer matches any branch of
    // `onMessage`, so a cancelled join reports nothing of its own.
    state = State::Leaving;
    room.reset();
    send(Operation::RoomLeave);
    return true;
}

int RoomClient::MasterNumber() const
{
    // Relies on `Players` being sorted by number. With players 1, 2 and 3, the master is 1, and
    // once 1 has left it is 2.
    return room && !room->Players.empty() ? room->Players.front().Number : 0;
}

std::vector<RoomPlayer> RoomClient::OtherPlayers() const
{
    if (!room)
        return {};
    std::vector<RoomPlayer> others = room->Players;
    std::erase_if(others, [this](const RoomPlayer& player) { return player.Number == LocalPlayerNumber(); });
    return others;
}

void RoomClient::SetRoomOpen(bool isOpen)
{
    if (!IsMaster())
        return;
    // The local copy changes without waiting for the server, so `CurrentRoom` already shows it
    // when this returns.
    room->Options.IsOpen = isOpen;
    send(Operation::RoomSetOpen, {{key::OPEN, isOpen}});
}

void RoomClient::SetRoomProperties(const QCborMap& changed)
{
    if (!IsMaster())
        return;
    room->Options.MergeProperties(changed);
    send(Operation::RoomSetProperties, {{key::PROPERTIES, changed}});
}

bool RoomClient::Call(const QString& name, const QCborArray& arguments, Delivery delivery)
{
    if (!room)
        return false;
    send(Operation::RoomCall,
         {{key::NAME, name}, {key::ARGUMENTS, arguments}, {key::DELIVERY, static_cast<int>(delivery)}});
    // The sender's own copy is emitted directly, so its handler runs before `Call` returns.
    if (delivery == Delivery::All)
        emit called(LocalPlayerNumber(), name, arguments);
    return true;
}

void RoomClient::send(Operation operation, const QCborMap& body)
{
    // `link` is not checked here, so callers must first make sure of it: by a state that implies a
    // link, by `room`, or by testing `link` itself.
    link->Send(Message::Event(operation, body).Encode());
}

bool RoomClient::join(Operation operation, const QCborMap& body)
{
    if (state != State::Ready)
        return false;
    state = State::Joining;
    // Remembered because a failure answer does not say which kind of join it belongs to;
    // `onJoinFailed` picks the signal from it.
    joinRequest = operation;
    send(operation, body);
    return true;
}

void RoomClient::dropLink()
{
    // `link` is cleared before the old one is disposed of, and `Dispose` silences it, so `closed`
    // cannot report the same end twice.
    std::exchange(link, nullptr)->Dispose();
    state = State::Disconnecting;
    room.reset();
}

void RoomClient::reportDisconnected(bool wasInRoom, const QString& cause)
{
    // Emitted while still `Disconnecting`, so a join or `Connect` from this handler is refused.
    // `Connect` works again inside `disconnected`.
    if (wasInRoom)
        emit leftRoom();
    state = State::Disconnected;
    emit disconnected(cause);
}

void RoomClient::onMessage(const QByteArray& bytes)
{
    const std::optional<Message> message = Message::Decode(bytes);
    const std::optional<QCborMap> body = message ? message->ParseBody() : std::nullopt;
    if (!message || !body)
        return;
    const Operation event = message->Kind;
    // An answer counts only in the state that waits for it. Messages that fit no branch are
    // dropped.
    if (state == State::Connecting && event == Operation::RoomConnected) {
        state = State::Ready;
        emit connectedToMaster();
    } else if (state == State::Connecting && event == Operation::Failure) {
        dropLink();
        reportDisconnected(false, body->value(key::TEXT).toString());
    } else if (state == State::Joining && event == Operation::RoomJoined) {
        onJoined(*body);
    } else if (state == State::Joining && event == Operation::RoomJoinFailed) {
        onJoinFailed(static_cast<int>(body->value(key::CODE).toInteger()), body->value(key::TEXT).toString());
    } else if (state == State::Leaving && event == Operation::RoomLeft) {
        onLeft();
    } else if (state == State::InRoom) {
        onRoomEvent(event, *body);
    }
}

void RoomClient::onJoined(const QCborMap& body)
{
    // The top level of the body names the local player by number, while the list below holds
    // everyone.
    RoomInfo joined{body[key::NAME].toString(), RoomOptions::FromCbor(body), {}, playerFrom(body).Number};
    for (const QCborValue player : body[key::PLAYERS].toArray())
        joined.Players.push_back(playerFrom(player.toMap()));
    room = std::move(joined);
    state = State::InRoom;
    emit joinedRoom();
}

void RoomClient::onJoinFailed(int code, const QString& message)
{
    // Set first so that a handler can ask for another join at once.
    state = State::Ready;
    if (joinRequest == Operation::RoomJoinRandom)
        emit joinRandomFailed(code, message);
    else if (joinRequest == Operation::RoomCreate)
        emit createRoomFailed(code, message);
    else
        emit joinRoomFailed(code, message);
}

void RoomClient::onLeft()
{
    state = State::Ready;
    emit leftRoom();
    // The `leftRoom` handler may have called `Disconnect`, which clears `link`; announcing a
    // connection then would be false.
    if (link)
        emit connectedToMaster();
}

void RoomClient::onRoomEvent(Operation event, const QCborMap& body)
{
    if (!room)
        return;
    const RoomPlayer subject = playerFrom(body);
    // Looked up before the list changes. The iterator is used only in the cases that do not
    // append, since `push_back` may invalidate it.
    const auto known = std::ranges::find(room->Players, subject.Number, &RoomPlayer::Number);
    switch (event) {
    case Operation::RoomCalled:
        emit called(subject.Number, body[key::NAME].toString(), body[key::ARGUMENTS].toArray());
        break;
    case Operation::RoomPlayerJoined:
        // Appending keeps the list sorted as long as newcomers have higher numbers, which
        // `MasterNumber` depends on.
        room->Players.push_back(subject);
        emit playerEntered(subject);
        break;
    case Operation::RoomPlayerLeft:
        if (known != room->Players.end()) {
            room->Players.erase(known);
            emit playerLeft(subject);
        }
        break;
    case Operation::RoomPlayerRenamed:
        if (known != room->Players.end())
            *known = subject;
        break;
    case Operation::RoomOpenChanged: room->Options.IsOpen = body[key::OPEN].toBool(); break;
    case Operation::RoomPropertiesChanged: room->Options.MergeProperties(body[key::PROPERTIES].toMap()); break;
    default: break;
    }
}

} // namespace net
