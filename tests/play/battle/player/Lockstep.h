/// Keeps the virtual clocks of two game processes together, and lets the server keep up with both: every other frame,
/// each waits until its own tick and its partner's have come back through the server. So a battle runs as fast as
/// the machine allows, and a busy machine cannot make a player time out.
#pragma once

#include "engine/Text.h"
#include "engine/scene/FrameClock.h"
#include "tests/harness/servers/TestClient.h"

class Lockstep : public net::RoomClient {
public:
    /// Returns once the partner is there. Without one it keeps pace with the server alone.
    explicit Lockstep(const net::Endpoint& server, bool hasPartner = true)
        : RoomClient([server](const QString&) { return server.Open(); }, [login = SignUp(server)] { return login; })
    {
        connect(this, &RoomClient::called, this, [this](int sender, const QString&, const QCborArray& arguments) {
            ticks[sender] = arguments[0].toInteger();
        });
        Connect({});
        Pump([this] { return IsConnectedAndReady(); });
        JoinOrCreateRoom(u"lockstep"_s, {});
        Pump([this, hasPartner] { return !hasPartner || !OtherPlayers().empty(); });
        connect(&FrameClock::Instance(), &FrameClock::frameEnded, this, &Lockstep::tick);
    }

private:
    void tick()
    {
        if (++frames % 2 != 0 || !Call(u"tick"_s, {frames}, net::Delivery::AllViaServer))
            return;
        const auto hasTicked = [this](const net::RoomPlayer& player) { return ticks.value(player.Number) >= frames; };
        Pump([&] { return !CurrentRoom() || std::ranges::all_of(CurrentRoom()->Players, hasTicked); });
    }

    QHash<int, qint64> ticks;
    qint64 frames = 0;
};
