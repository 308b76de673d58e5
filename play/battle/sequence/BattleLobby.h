/// The wait before a battle: joins a room, introduces the player until an opponent answers, and calls for the computer
/// when nobody comes. Every way to fail ends in a message and then `abandoned`.
#pragma once

#include "engine/scene/SceneObject.h"

class BattleRoomManager;
class PreBattleDialog;

class BattleLobby : public SceneObject {
    Q_OBJECT

public:
    static constexpr float WAIT_INTERVAL = 0.1f;
    static constexpr float OPPONENT_WAIT_TIME_LIMIT = 7;
    static constexpr float MESSAGE_SECONDS = 2;

    BattleLobby(QObject* parent, PreBattleDialog& waitingDialog);

    void Enter();
    void Stop();
    /// From `Enter` until an opponent is ready.
    bool IsWaiting() const { return isWaiting; }

signals:
    /// The wait goes on; it ends once the room manager has the computer as its opponent.
    void computerWanted();
    void opponentReady();
    void abandoned();

private:
    void onJoined();
    void onJoinRoomFailed(int code);
    void onVisitorLeft();
    /// Whether to go on waiting.
    bool waitForOpponentToJoin();
    /// Nothing if the player has already closed the waiting dialog.
    void giveUp(const Handler& farewell);
    void fail(const QString& messageKey);

    BattleRoomManager& room;
    PreBattleDialog& dialog;
    float opponentWaitingTime = 0;
    float computerThreshold = 0;
    bool isWaiting = false;
};
