/*
 * Keeps a room's members in order of joining and passes events between them, each encoded once
 * however many receive it. A joiner is announced to the others, then gets the room's state and the
 * calls kept from earlier. Kept calls last as long as their sender stays, so what a newcomer is
 * told comes only from members still present.
 */
#include "server/rooms/Room.h"

#include "net/protocol/Keys.h"
#include "server/Peer.h"

#include <QCborArray>

namespace server {

using net::Message;
using net::Operation;
namespace key = net::key;

QCborMap Room::Member::Describe() const
{
    return {{key::PLAYER, Number}, {key::NICK_NAME, NickName}};
}

Room::Room(QString region, QString name, net::RoomOptions options)
    : region(std::move(region)), name(std::move(name)), options(std::move(options))
{
}

int Room::Add(Peer& peer, const QString& nickName)
{
    // The reference points into the vector, so nothing below may add or remove a member while it
    // is in use.
    const Member& joiner = members.emplace_back(Member{&peer, ++lastNumber, nickName});
    broadcast(Message::Event(Operation::RoomPlayerJoined, joiner.Describe()).Encode(), joiner.Number);

    QCborArray players;
    for (const Member& member : members)
        players.append(member.Describe());
    QCborMap welcome = options.ToCbor();
    welcome.insert(key::NAME, name);
    welcome.insert(key::PLAYER, joiner.Number);
    welcome.insert(key::PLAYERS, players);
    peer.Send(Message::Event(Operation::RoomJoined, welcome));
    // Kept calls follow the welcome, which names the players that they refer to by number.
    for (const KeptCall& call : keptCalls)
        peer.Send(call.Encoded);
    return joiner.Number;
}

void Room::Remove(int number)
{
    const auto leaver = std::ranges::find(members, number, &Member::Number);
    // Goes out before the erase, which would invalidate `leaver`.
    broadcast(Message::Event(Operation::RoomPlayerLeft, leaver->Describe()).Encode(), number);
    members.erase(leaver);
    std::erase_if(keptCalls, [number](const KeptCall& call) { return call.Sender == number; });
}

void Room::Rename(int number, const QString& nickName)
{
    Member& member = *std::ranges::find(members, number, &Member::Number);
    member.NickName = nickName;
    broadcast(Message::Event(Operation::RoomPlayerRenamed, member.Describe()).Encode(), NOBODY);
}

void Room::SetOpen(int sender, bool isOpen)
{
    options.IsOpen = isOpen;
    broadcast(Message::Event(Operation::RoomOpenChanged, {{key::OPEN, isOpen}}).Encode(), sender);
}

void Room::SetProperties(const QCborMap& changed)
{
    options.MergeProperties(changed);
    broadcast(Message::Event(Operation::RoomPropertiesChanged, {{key::PROPERTIES, changed}}).Encode(), NOBODY);
}

void Room::Call(int sender, const QString& call, const QCborValue& arguments, net::Delivery delivery)
{
    const QByteArray encoded =
        Message::Event(Operation::RoomCalled, {{key::PLAYER, sender}, {key::NAME, call}, {key::ARGUMENTS, arguments}})
            .Encode();
    // In a full room of two, a call to all counts as two copies and any other as one.
    const qsizetype recipients =
        delivery == net::Delivery::AllViaServer ? std::ssize(members) : std::ssize(members) - 1;
    Peer& caller = *std::ranges::find(members, sender, &Member::Number)->Client;
    // Charged before anything is sent, so a call over the rate reaches nobody and is not kept.
    if (!caller.Charge(encoded.size() * recipients)) {
        caller.Drop("its calls would send others more than its rate allows");
        return;
    }
    broadcast(encoded, delivery == net::Delivery::AllViaServer ? NOBODY : sender);
    if (delivery == net::Delivery::OthersKept)
        keep({sender, call, encoded});
}

void Room::broadcast(const QByteArray& encoded, int except)
{
    for (const Member& member : members) {
        if (member.Number != except)
            member.Client->Send(encoded);
    }
}

void Room::keep(KeptCall call)
{
    constexpr int MAX_KEPT_PER_SENDER = 16;
    // A repeated name replaces its older call and moves to the end. Erasing first means that a
    // replacement is not stopped by the limit; a seventeenth name is relayed but not kept.
    std::erase_if(keptCalls, [&](const KeptCall& old) { return old.Sender == call.Sender && old.Name == call.Name; });
    if (std::ranges::count(keptCalls, call.Sender, &KeptCall::Sender) < MAX_KEPT_PER_SENDER)
        keptCalls.push_back(std::move(call));
}

} // namespace server
