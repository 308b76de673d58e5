/*
 * Passes what happens while a letter is written on to the host, its battle, the settings and the
 * ink display. The battle is asked for at each event instead of being stored, and without one the
 * timing reports and energy balls are dropped. Whether a report counts for the player or the
 * opponent depends on the hidden frame for times and bonuses, but on the drawer type for energy
 * balls.
 */
#include "handwriting/frame/FrameReporter.h"

#include "core/settings/SettingManager.h"
#include "handwriting/frame/LetterFrame.h"
#include "handwriting/ink/InkDisplay.h"

FrameReporter::FrameReporter(const LetterFrame& frame, FrameHost& host, InkDisplay& ink)
    : frame(frame), host(host), ink(ink)
{
    // The callback holds a bare `this`, so the reporter must live as long as the ink display can
    // call it.
    ink.OnEnergyBallReady = std::bind_front(&FrameReporter::shootEnergyBall, this);
}

bool FrameReporter::IsDrawingEnabled() const
{
    // Read from the frame at each call, so closing its input takes effect the next time this is
    // asked.
    return frame.IsDrawingEnabled;
}

void FrameReporter::OnInputStarted()
{
    FrameBattle* battle = host.GetFrameBattle();
    if (!battle)
        return;
    if (frame.IsInvisibleSender())
        battle->SetBdOpponentInputStartTime(host.GetCurrentQuestionNo());
    else
        battle->SetMyInputStartTime(host.GetCurrentQuestionNo());
}

void FrameReporter::OnKakuAnswered(const KakuAnswer& answer)
{
    FrameBattle* battle = host.GetFrameBattle();
    if (!battle)
        return;
    const int questionNo = host.GetCurrentQuestionNo();
    if (frame.IsInvisibleSender())
        battle->SetBdOpponentKakuAnsTime(questionNo, answer.KakuNo, answer.IsKakuClean, answer.IsLetterClean);
    else
        battle->SetMyKakuAnsTime(questionNo, answer.KakuNo, answer.IsKakuClean, answer.IsLetterClean);
}

void FrameReporter::OnDrawingChanged(bool isDrawing)
{
    if (isDrawing)
        host.DisableButtonsOnLetterFrame();
    else
        host.EnableButtonsOnLetterFrame();
}

void FrameReporter::OnLetterResult(const LetterResult& result)
{
    // Leaves before both steps, so a letter shown for good changes neither the results nor the
    // weak score.
    if (host.IsPermanentHintMode())
        return;
    host.RecordResult(result.IsCorrect);
    // Tests whether there is a score, not its value: a score of 0 is stored too, while a missing
    // one leaves the setting as it was.
    if (result.WeakScore)
        SettingManager::Instance().SetKanjiWeakScore(frame.GetLetter(), false, *result.WeakScore);
}

void FrameReporter::OnTracerMark(int segment, float relativePos)
{
    ink.ShowTracers(segment, relativePos, 1);
}

void FrameReporter::OnEndMark(int segment, EndType end)
{
    ink.ShowEndMark(segment, end);
}

void FrameReporter::OnBonusScored(Vec2 position, int score)
{
    host.ShowAndAddAdditionalScore(CoordConverter::ConvPhysPosToRelPos(position), frame.IsInvisibleSender(), score);
}

void FrameReporter::shootEnergyBall(const KakuGroup& group, Vec2 start)
{
    const FrameBattle* battle = host.GetFrameBattle();
    if (!battle)
        return;
    // A `Stranger` frame matches neither case and shoots nothing. The group's score is asked for
    // only when a ball will fly.
    if (frame.GetDrawerType() == DrawerType::Main)
        host.ShootEnergyBallToMyScoreGauge(battle->GetKakuGroupScore(group), start);
    else if (frame.GetDrawerType() == DrawerType::Opponent)
        host.ShootEnergyBallToOpponentsScoreGauge(battle->GetKakuGroupScore(group), start);
}
