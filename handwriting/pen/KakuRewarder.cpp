/*
 * Pays out what a correct kaku or a lifted segment has earned. RewardKaku handles the radical and
 * the layout itself, then hands the drawing to the evaluator, which calls back through the private
 * BonusListener methods. All of it reads the letter's cursor, so it must run before the cursor
 * moves on. An invisible drawer skips the marks and balloons but still feeds the mirror.
 */
#include "handwriting/pen/KakuRewarder.h"

#include "handwriting/judge/BonusEvaluator.h"

#include <algorithm>

KakuRewarder::KakuRewarder(LetterPathChecker& letter, PenListeners listeners, const PenSettings& settings, PenRole role)
    : letter(letter), listeners(listeners), settings(settings), role(role)
{
}

void KakuRewarder::RewardKaku(std::span<const DrawnSegment> drawn)
{
    const int kakuNo = letter.GetCurrentKakuIndex() + 1;
    const bool isCommentShown = !role.IsInvisible && listeners.Hints.ShowKakuCommentIfAny(kakuNo);
    const std::optional<LetterRadical>& radical = letter.GetRadical();
    // The radical counts as finished with its highest kaku number: one made of kakus 1, 2 and 5 is
    // rewarded at kaku 5.
    if (radical && !radical->Kakus.empty() && std::ranges::max(radical->Kakus) == kakuNo)
        rewardRadical(*radical, isCommentShown);
    if (letter.IsCurrentKakuTheLast())
        rewardLayout(drawn);
    EvaluateDrawnKaku(letter, drawn, *this);
}

void KakuRewarder::RewardLength(std::span<const DrawnSegment> drawn)
{
    EvaluateLength(letter, drawn, *this);
}

void KakuRewarder::rewardRadical(const LetterRadical& radical, bool isCommentShown)
{
    // One missed segment in the radical's kakus is enough to lose the ball; its name is shown all
    // the same.
    const bool isClean = std::ranges::none_of(letter.GetStrokeIndexes(radical.Kakus),
                                              [this](int index) { return letter.GetStrokes()[index].HasMissed; });
    if (role.IsOnlineBattle && settings.IsBushuEnergyBallEnabled && isClean && !hasScoredForBushu) {
        hasScoredForBushu = true;
        awardEnergyBall(radical.Kakus);
    }
    if (settings.IsBushuDisplayEnabled && !role.IsInvisible)
        listeners.Hints.ShowDrawnBushu(radical, isCommentShown);
}

void KakuRewarder::rewardLayout(std::span<const DrawnSegment> drawn)
{
    if (!settings.IsBushuEnergyBallEnabled || hasScoredForScaleAndPosition)
        return;
    const std::optional<LetterLayout> layout = EvaluateLetterScaleAndPosition(letter, drawn);
    if (!layout)
        return;
    // Set outside a battle too, so the aligned mark appears once per letter. A letter that fails
    // the evaluation leaves the flag clear.
    hasScoredForScaleAndPosition = true;
    if (!role.IsInvisible)
        listeners.Ink.OnLetterAligned(layout->CenterOffset, layout->RelativeSize);
    if (!role.IsOnlineBattle)
        return;
    if (listeners.Mirror != nullptr)
        listeners.Mirror->AddRemoteAlignedFrame(layout->CenterOffset, layout->RelativeSize);
    awardEnergyBall(letter.GetAllKakus());
}

void KakuRewarder::awardEnergyBall(const KakuGroup& group)
{
    if (!role.IsInvisible)
        listeners.Ink.OnKakuGroupEarned(group);
    if (listeners.Mirror != nullptr)
        listeners.Mirror->AddRemoteKakuGroupEnergyBall(group);
}

void KakuRewarder::OnTracerMark(int segment, float relativePos)
{
    if (!role.IsInvisible)
        listeners.Bonuses.OnTracerMark(segment, relativePos);
    if (listeners.Mirror != nullptr)
        listeners.Mirror->ShowRemoteDrawnPathTracer(segment, relativePos);
}

void KakuRewarder::OnEndMark(int segment, EndType end)
{
    if (!role.IsInvisible)
        listeners.Bonuses.OnEndMark(segment, end);
    if (listeners.Mirror != nullptr)
        listeners.Mirror->ShowRemoteLineSegment(segment, end);
}

void KakuRewarder::OnBonusScored(Vec2 position, int score)
{
    // Scores are reported even by an invisible drawer and are not mirrored, unlike the marks
    // above.
    listeners.Bonuses.OnBonusScored(position, score);
}
