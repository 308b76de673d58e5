/// Playing a course against somebody. It leads from the lobby over the versus card to the questions, each begun on
/// both devices at once, and to the ending; and it breaks the battle off when either side is gone.
#pragma once

#include "core/media/SoundEffectManager.h"
#include "engine/scene/ObjectList.h"
#include "play/battle/displays/ScoreGauge.h"
#include "play/quiz/PlayMode.h"

class BattleEnding;
class BattleLobby;
class BattleRoomManager;
class ComputerRival;
class EmoteExchange;
class FrameDuel;
class PreBattleDialog;

class BattleMode : public PlayMode {
    Q_OBJECT
    QML_NAMED_ELEMENT(BattleModeLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ScoreGauge* Gauge MEMBER gauge CONSTANT)

public:
    explicit BattleMode(QuestionPanel& questionPanel);

    void Begin() override;
    QuestionLoader::Question TakeQuestion(int questionNo) override;
    AvatarDisplay* MyAvatar() override { return &gauge->AvatarOf(MY_SIDE); }
    void AdjustMyFrameSetup(FrameSetup& setup) override;
    void OnQuestionShown() override;
    void OnMyFrameShown() override;
    void OnMyAnswerFinished() override;
    void OnMyCircleShown() override;
    bool IsReadyToProceed() const override;
    void OnQuestionEnded() override;
    void ShowResult() override;
    void Stop() override;

    FrameBattle* GetFrameBattle() override;
    QList<QRectF> TakenAroundFrame() const override;
    void SetSubCorrectCircleLayout(float relativeWidth, Vec2 relativeOffset) override;
    void ShowAndAddAdditionalScore(Vec2 relativePosition, bool isBd, int score) override;
    void ShootEnergyBallToMyScoreGauge(int score, Vec2 start) override { shootEnergyBall(MY_SIDE, score, start); }
    void ShootEnergyBallToOpponentsScoreGauge(int score, Vec2 start) override
    {
        shootEnergyBall(OPPONENTS_SIDE, score, start);
    }

private:
    /// Mine or the opponent's, on the stage, without its paper.
    QRectF frameRect(bool isSubFrame) const;
    /// What stands around both frames: the name plates, the logo, the opponent's frame with its paper and the tray.
    QList<QRectF> aroundFrames() const;
    void listenToRoom();
    void onOpponentReady();
    void announce(const QString& text, SoundEffect sound, const Handler& next);
    void announceNextQuestion();
    void declareReadyForNextQuestion();
    /// The master's. Whether to go on waiting.
    bool startNextQuestionIfReady();
    void onQuestionStarted();
    void onTimedUp();
    void updateGauge();
    void shootEnergyBall(Side side, int score, Vec2 start);
    void onOpponentLeft();
    void onMyselfLeft();
    void breakOff(const QString& messageKey, const Handler& next);

    BattleRoomManager& room;
    ScoreGauge* gauge;
    PreBattleDialog* dialog;
    BattleLobby* lobby;
    FrameDuel* duel;
    EmoteExchange* emotes;
    BattleEnding* ending;
    ComputerRival* computer;
    /// The versus card and the messages, whose ends lead to the next step.
    ObjectList* banners = new ObjectList(this);
    float opponentWaitingTime = 0;
    /// From the versus card until the last plate has gone or the battle is broken off.
    bool isUnderWay = false;
    /// After the last question the score bar shows the battle's totals.
    bool showsTotals = false;
};
