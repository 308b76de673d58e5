/*
 * Turns both sides' scores into one split of the bar, and a side's gain into a spark and a pair of
 * faces. Scores during a question pass through setScore; ShowTotals writes them directly, so the
 * final totals set off neither.
 */
#include "play/battle/displays/ScoreGauge.h"

#include "engine/look/Theme.h"
#include "engine/view/Camera.h"

namespace {
constexpr float GAIN_FOR_FULL_SPARK = 20;
} // namespace

ScoreGauge::ScoreGauge(QObject* parent, const QRectF& stageArea) : SceneObject(parent), area(stageArea)
{
    ClearScores();
}

void ScoreGauge::SetNamesAndAppear(const Contestant& mySide, const Contestant& opponentsSide)
{
    me()->Setup(mySide);
    opponent()->Setup(opponentsSide);
    clips->PlayIn(u"Appear"_s, Theme::slowSeconds);
}

void ScoreGauge::ClearScores()
{
    const bool isPosing = ParamTable::Instance().IsScreenShotMode;
    SetKakuScores(isPosing ? 85 : 0, isPosing ? 70 : 0, 1, 10);
}

void ScoreGauge::SetKakuScores(int mine, int opponents, int scorePerKaku, int numRemainingKakus)
{
    // Both sides are credited with all open points: at 30 to 10 with three kakus of 10 open, mine
    // is 60 of 100, a split of 0.6.
    const int open = scorePerKaku * numRemainingKakus;
    const int whole = mine + opponents + 2 * open;
    split = whole > 0 ? static_cast<float>(mine + open) / static_cast<float>(whole) : 0.5f;
    setScore(MY_SIDE, mine);
    setScore(OPPONENTS_SIDE, opponents);
    emit changed();
}

void ScoreGauge::ShowTotals(int mine, int opponents)
{
    const int whole = mine + opponents;
    split = whole > 0 ? static_cast<float>(mine) / static_cast<float>(whole) : 0.5f;
    scores = {mine, opponents};
    emit changed();
}

void ScoreGauge::setScore(Side side, int score)
{
    // The new score is stored even when it fell or stayed, but only a gain goes on: 5 points spark
    // at 0.25.
    const int gain = score - std::exchange(scores[side], score);
    if (gain <= 0)
        return;
    emit sparked(side == MY_SIDE, std::min(1.0f, static_cast<float>(gain) / GAIN_FOR_FULL_SPARK));
    AvatarOf(side).PlayAttackFace();
    AvatarOf(OtherSide(side)).PlayAttackedFace();
}

Vec2 ScoreGauge::GetScoreGaugePos(Side side) const
{
    const QRectF bar = RectOf(u"scoreBar"_s).value_or(area);
    // A split of 0.6 puts the middles at 0.3 and 0.8 of the width.
    const float middle = side == MY_SIDE ? split / 2 : (1 + split) / 2;
    return Camera::Instance().StageToWorld({bar.left() + bar.width() * middle, bar.center().y()});
}
