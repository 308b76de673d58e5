/*
 * Gets the player from an empty waiting dialog to a ready opponent. Joining is asynchronous: the
 * matchmaker's signals and one time limit decide between failure and a poll, which then runs until
 * the opponent is ready or the wait is given up. Failures and the back button pass through one
 * exit, which cuts the signals and timers before it closes the connection, so that closing cannot
 * set off a second ending.
 */
#include "play/battle/sequence/BattleLobby.h"

#include "core/MenuStringManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "play/battle/BattleRoomManager.h"
#include "play/battle/displays/PreBattleDialog.h"
#include "ui/dialogs/ConfirmDialogManager.h"

namespace {

constexpr float JOIN_ROOM_WAIT_TIME_LIMIT = 3;
// The computer keeps the player waiting as long as a person might.
constexpr float MIN_WAIT_FOR_PERSON = 4.2f;
constexpr float MAX_WAIT_FOR_PERSON = 7.69f;
const QString WAIT_FOR_JOIN_ROOM = u"waitForJoinRoom"_s;
const QString FAILED_TO_JOIN_ROOM = u"FAILED_TO_JOIN_ROOM"_s;

} // namespace

BattleLobby::BattleLobby(QObject* parent, PreBattleDialog& waitingDialog)
    : SceneObject(parent), room(BattleRoomManager::Instance()), dialog(waitingDialog)
{
}

void BattleLobby::Enter()
{
    Matchmaker& matchmaker = room.Matchmaking();
    // Connected before JoinRoom is called, so that no answer can come too early to be heard.
    connect(&matchmaker, &Matchmaker::joinedRoom, this, &BattleLobby::onJoined);
    connect(&matchmaker, &Matchmaker::joinRoomFailed, this, &BattleLobby::onJoinRoomFailed);
    connect(&matchmaker, &Matchmaker::createRoomFailed, this, [this] { fail(FAILED_TO_JOIN_ROOM); });
    connect(&matchmaker, &Matchmaker::opponentLeft, this, &BattleLobby::onVisitorLeft);
    connect(&dialog, &PreBattleDialog::backButtonClicked, this, [this] { giveUp([this] { emit abandoned(); }); });

    isWaiting = true;
    dialog.OpenWaiting(u"WAITING_FOR_JOIN_ROOM"_s);
    Invoke(WAIT_FOR_JOIN_ROOM, JOIN_ROOM_WAIT_TIME_LIMIT, [this] { fail(FAILED_TO_JOIN_ROOM); });
    // A refusal fails at once, and the Stop inside fail also cancels the time limit set just
    // above, so the failure is not reported twice.
    if (!matchmaker.JoinRoom())
        fail(FAILED_TO_JOIN_ROOM);
}

void BattleLobby::Stop()
{
    isWaiting = false;
    CancelAllInvokes();
    // Drops the lambdas as well as the methods, since all were connected with this object as their
    // receiver.
    room.Matchmaking().disconnect(this);
}

void BattleLobby::giveUp(const Handler& farewell)
{
    Stop();
    room.Matchmaking().StopConnection();
    if (dialog.IsOpen)
        dialog.CloseThen(farewell);
}

void BattleLobby::fail(const QString& messageKey)
{
    // The message uses the same dialog as the wait, so it opens only after that one has closed.
    giveUp([this, messageKey] { dialog.OpenWithDuration(messageKey, MESSAGE_SECONDS, [this] { emit abandoned(); }); });
}

void BattleLobby::onJoinRoomFailed(int code)
{
    if (!room.Matchmaking().IsFriendBattle()) {
        fail(FAILED_TO_JOIN_ROOM);
    } else if (code != Matchmaker::ROOM_NOT_FOUND_ERR_CODE) {
        fail(u"FRIEND_BATTLE_KEYWORD_OVERLAP_ERROR"_s);
    } else {
        giveUp([this] {
            ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(
                UiText(u"FRIEND_BATTLE_KEYWORD_NOT_FOUND_ERROR"_s), [lobby = QPointer(this)] {
                    if (lobby)
                        emit lobby->abandoned();
                });
        });
    }
}

void BattleLobby::onJoined()
{
    // Otherwise the limit on joining would later fail a room that was joined in time.
    CancelInvoke(WAIT_FOR_JOIN_ROOM);
    if (!dialog.IsOpen) {
        Log::Info(u"Already gave up"_s);
        giveUp({});
        return;
    }
    room.Players().BroadcastMyFrameWidth();
    room.Players().SetMyAvatar(room.GetMe());

    const Matchmaker& matchmaker = room.Matchmaking();
    if (matchmaker.IsFriendBattle())
        dialog.SetFriendBattleMessage(matchmaker.GetRoomKeyword(), matchmaker.GetCourseParam(),
                                      matchmaker.GetConnectedRegionToken());
    else
        dialog.SetMessageTextByKey(u"WAITING_FOR_OPPONENT"_s);
    computerThreshold = Random::Instance().Range(MIN_WAIT_FOR_PERSON, MAX_WAIT_FOR_PERSON);
    if (waitForOpponentToJoin())
        Repeat(u"waitForOpponentToJoin"_s, WAIT_INTERVAL, [this] { return waitForOpponentToJoin(); });
}

void BattleLobby::onVisitorLeft()
{
    if (room.GetIsBdMode())
        return;
    // Whoever filled the room also closed it.
    room.Players().Reset();
    room.Matchmaking().SetRoomOpen(true);
}

bool BattleLobby::waitForOpponentToJoin()
{
    const Contestant me = room.GetMe();
    room.Players().TurnOnMyselfIsReadyToStartBattle(me);
    if (room.Players().IsOpponentReadyToStartBattle()) {
        Stop();
        room.Players().NotifyPenAndPaperType(me);
        dialog.Close();
        emit opponentReady();
        return false;
    }

    // Time is counted in polls, the first of them included: a limit of 7 takes about 70 polls of
    // 0.1.
    opponentWaitingTime += WAIT_INTERVAL;
    const Matchmaker& matchmaker = room.Matchmaking();
    if (matchmaker.GetCourseParam().Type != ParamTable::COURSE_TYPE_FRIEND_BATTLE) {
        // A second person in the room holds the computer back. Once the condition is met, the
        // signal is repeated at each poll until the opponent is ready.
        const bool hasWaitedAlone = matchmaker.GetNumPlayersInRoom() == 1 && opponentWaitingTime > computerThreshold;
        if (hasWaitedAlone || ParamTable::Instance().IsForceBdMode)
            emit computerWanted();
    } else if (!matchmaker.IsFriendBattle() && opponentWaitingTime > OPPONENT_WAIT_TIME_LIMIT) {
        fail(u"FAILED_TO_FIND_OPPONENT"_s);
    }
    // False once fail has run Stop, which ends the repetition.
    return isWaiting;
}
