/*
 * Routes named remote calls to typed receivers. Each registered lambda decodes its own arguments,
 * so `dispatch` needs only a name lookup, the sender check in `obeys` and then `Run`.
 */
#include "play/battle/room/BattleChannel.h"

#include "engine/Log.h"

BattleChannel::BattleChannel(net::RoomClient& rooms) : rooms(rooms)
{
    connect(&rooms, &net::RoomClient::called, this, &BattleChannel::dispatch);
}

bool BattleChannel::obeys(CallSource source, int sender) const
{
    const bool isOwn = sender == rooms.LocalPlayerNumber();
    // Against the computer only this player's own calls count, even those open to `Anyone`.
    if (IsBdMode && !isOwn)
        return false;
    switch (source) {
    case CallSource::Anyone: return true;
    case CallSource::Opponent: return !isOwn;
    case CallSource::Master: return sender == rooms.MasterNumber();
    case CallSource::Computer: return IsBdMode;
    // Against a person the other side's call is obeyed, against the computer one's own returning
    // copy.
    case CallSource::Mirror: return isOwn == IsBdMode;
    }
    return false;
}

void BattleChannel::dispatch(int sender, const QString& name, const QCborArray& values)
{
    const auto receiver = receivers.constFind(name);
    if (receiver == receivers.cend())
        Log::Info(u"Dropped an unknown remote call"_s);
    else if (obeys(receiver->Source, sender) && !receiver->Run(sender == rooms.LocalPlayerNumber(), values))
        Log::Info(u"Dropped a malformed "_s + name);
}
