/// The tug-of-war between the two avatars over the current question's points. Kakus that are still open count for both
/// sides alike, so the bar starts in the middle and moves as they are won.
#pragma once

#include "engine/scene/ClipPlayer.h"
#include "play/battle/displays/ContestantBadge.h"

#include <array>

class ScoreGauge : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScoreGaugeLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(ContestantBadge* Me READ me CONSTANT)
    Q_PROPERTY(ContestantBadge* Opponent READ opponent CONSTANT)
    Q_PROPERTY(QRectF Area MEMBER area CONSTANT)
    Q_PROPERTY(int MyScore READ myScore NOTIFY changed)
    Q_PROPERTY(int OpponentsScore READ opponentsScore NOTIFY changed)
    /// My part of the bar.
    Q_PROPERTY(float Split READ GetSplit NOTIFY changed)

public:
    /// It stays out of sight until it has names.
    ScoreGauge(QObject* parent, const QRectF& stageArea);

    void SetNamesAndAppear(const Contestant& mySide, const Contestant& opponentsSide);
    void ClearScores();
    void SetKakuScores(int mine, int opponents, int scorePerKaku, int numRemainingKakus);
    /// Once the battle is over the bar shows the whole battle's scores, split between them.
    void ShowTotals(int mine, int opponents);
    float GetSplit() const { return split; }

    /// The middle of that side's part of the bar, in world units.
    Vec2 GetScoreGaugePos(Side side) const;
    void EmphasizeGaugeGold(Side side) { emit flashedGold(side == MY_SIDE); }
    AvatarDisplay& AvatarOf(Side side) const { return *badges[side]->Avatar; }

signals:
    /// `strength` is at most 1.
    void sparked(bool isMine, float strength);
    void flashedGold(bool isMine);

private:
    ContestantBadge* me() const { return badges[MY_SIDE]; }
    ContestantBadge* opponent() const { return badges[OPPONENTS_SIDE]; }
    int myScore() const { return scores[MY_SIDE]; }
    int opponentsScore() const { return scores[OPPONENTS_SIDE]; }
    void setScore(Side side, int score);

    ClipPlayer* clips = new ClipPlayer(this);
    std::array<ContestantBadge*, 2> badges{new ContestantBadge(this, MY_SIDE),
                                           new ContestantBadge(this, OPPONENTS_SIDE)};
    std::array<int, 2> scores{};
    QRectF area;
    float split = 0.5f;
};
