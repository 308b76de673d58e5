/// What the two players tell each other about themselves before a battle, and what is kept of the opponent's word.
#pragma once

#include "play/battle/room/Contestant.h"

class BattleChannel;
namespace net {
class RoomClient;
}

class Introductions {
public:
    Introductions(BattleChannel& channel, const net::RoomClient& rooms);

    /// Forgets the opponent.
    void Reset();

    /// The main frame's width in world units: mirrored writing is scaled by it.
    void SetMyFrameWidth(float width) { myFrameWidth = width; }
    void BroadcastMyFrameWidth() const;
    void SetMyAvatar(const Contestant& me) const;
    /// The opponent is told the best rate ever reached, not the present one.
    void TurnOnMyselfIsReadyToStartBattle(const Contestant& me) const;
    void NotifyPenAndPaperType(const Contestant& me) const;

    /// The computer needs no remote calls, and is ready at once.
    void SetComputerOpponent(const Contestant& computer);
    bool IsOpponentReadyToStartBattle() const { return isOpponentReady; }
    const Contestant& GetOpponent() const { return opponent; }
    /// The player's own, unless a person has announced another.
    float GetOpponentsFrameWidthPhys() const;

private:
    void onOpponentReady(int wins, int losses, int winsInARow, int rate);

    BattleChannel& channel;
    const net::RoomClient& rooms;
    Contestant opponent;
    std::optional<float> opponentsFrameWidth;
    float myFrameWidth = 1;
    bool isOpponentReady = false;
};
