/*
 * Lets a computer player stand in for a person by entering it in the room as the opponent. It
 * writes on a frame of its own, made for each letter and removed when that letter ends, while its
 * strokes pass through the same mirror as a person's. Leaving ends the letter first and then
 * destroys the player.
 */
#include "play/battle/sequence/ComputerRival.h"

#include "play/battle/BattleRoomManager.h"
#include "play/battle/emotes/EmoteExchange.h"
#include "play/opponent/BD.h"
#include "play/quiz/QuestionPanel.h"
#include "ui/dialogs/Dialog.h"

namespace {
/// With less than this share of the player's score, the computer feels that it is losing.
constexpr float LOSING_SHARE = 0.75f;
} // namespace

ComputerRival::ComputerRival(QObject* parent, QuestionPanel& questionPanel, EmoteExchange& emoteExchange,
                             const Dialog& resultDialog)
    : SceneObject(parent), panel(questionPanel), emotes(emoteExchange), result(resultDialog)
{
}

void ComputerRival::Join()
{
    // The lobby repeats its call at each poll, and only the first may create a player.
    if (bd)
        return;
    bd = new BD(panel.GetCourseParam(), BdRole::Opponent, this);
    connect(bd, &BD::emoteSent, &emotes, [this](EmoteType type) { emotes.AddEmote(type, false); });
    // With the player as context, the connection ends when it is deleted.
    connect(&emotes, &EmoteExchange::myEmoteSent, bd, [this](EmoteType type) {
        // Leave empties the pointer before destroying the player, so an emote in between is
        // ignored, as is one sent after its time at the result is up.
        if (bd && secondsAtResult <= bd->GetMaxRemainTimeAfterBattle())
            bd->OnEmoteReceived(type);
    });
    BattleRoomManager::Instance().StartBdMode({bd->GetName(), bd->GetRecord(), bd->GetCurrentPenType(),
                                               bd->GetCurrentPaperType(), bd->GetCurrentAvatarPartEntries(),
                                               bd->GetCurrentAvatarPartColors()});
}

void ComputerRival::Leave()
{
    EndLetter();
    if (bd)
        std::exchange(bd, nullptr)->Destroy();
}

void ComputerRival::StartLetter(int blankIndex)
{
    if (!bd)
        return;
    BattleRoomManager& room = BattleRoomManager::Instance();
    hiddenFrame = bd->CreateHiddenFrame(panel, blankIndex, room.Mirror(), [&room] { room.ShowRemoteCorrectCircle(); });
    hiddenFrame->ShiftToDrawingMode(QuestionCycle::FRAME_DEPLOY_TRANSITION_TIME);
}

void ComputerRival::EndLetter()
{
    if (hiddenFrame)
        hiddenFrame->Destroy();
}

void ComputerRival::OnEnteredInterQuestionPeriod()
{
    if (!bd || !emotes.HasTray())
        return;
    const StrokeRace& race = BattleRoomManager::Instance().Race();
    // With 200 points for me the threshold is 150: at 140 the computer is losing, at 160 it is
    // not. At 0 to 0 it is not losing either.
    bd->OnEnteredInterQuestionPeriod(LOSING_SHARE * static_cast<float>(race.GetTotalScore(MY_SIDE)) >
                                     static_cast<float>(race.GetTotalScore(OPPONENTS_SIDE)));
}

void ComputerRival::Update(float seconds)
{
    if (result.IsOpen)
        secondsAtResult += seconds;
}
