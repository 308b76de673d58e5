/// One question's row of the battle result: its kanji, and both scores counting up in a bar.
#pragma once

#include "engine/scene/SceneObject.h"

// Keeps the scores apart from one progress value, from which the shown numbers and the bar's
// shares are derived, so both sides grow in step. The row shows zeros until AnimateScoreGaugeBar
// runs, and its changed signal is what makes BattleResultDialog add up its totals again.
class SingleLetterBattleResultDisplay : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SingleLetterBattleResultDisplayLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Kanji MEMBER kanji CONSTANT)
    Q_PROPERTY(int MyScore READ ShownMyScore NOTIFY changed)
    Q_PROPERTY(int OpponentsScore READ ShownOpponentsScore NOTIFY changed)
    Q_PROPERTY(float MyShare READ myShare NOTIFY changed)
    Q_PROPERTY(float OpponentsShare READ opponentsShare NOTIFY changed)

public:
    SingleLetterBattleResultDisplay(QObject* parent, QString letter, int mine, int opponents)
        : SceneObject(parent), kanji(std::move(letter)), myScore(mine), opponentsScore(opponents)
    {
    }

    void AnimateScoreGaugeBar(float duration, Handler onAnimateEnded)
    {
        Tween(
            u"count"_s, duration, Easing::Smooth, [this](float value) { Set(progress, value); },
            std::move(onAnimateEnded));
    }
    /// A score that the other device sends after the dialog opened.
    void SetScores(int mine, int opponents)
    {
        if (std::exchange(myScore, mine) != mine || std::exchange(opponentsScore, opponents) != opponents)
            emit changed();
    }
    // The cast cuts off the fraction: a score of 15 at half progress shows as 7.
    int ShownMyScore() const { return static_cast<int>(counted(myScore)); }
    int ShownOpponentsScore() const { return static_cast<int>(counted(opponentsScore)); }

signals:
    void kanjiTapped();

private:
    float counted(int score) const { return static_cast<float>(score) * progress; }
    // At least 1, so that a question without points gives shares of 0 instead of a division by
    // zero. With 30 to 10 at half progress the shares are 0.375 and 0.125.
    float whole() const { return static_cast<float>(std::max(1, myScore + opponentsScore)); }
    float myShare() const { return counted(myScore) / whole(); }
    float opponentsShare() const { return counted(opponentsScore) / whole(); }

    QString kanji;
    int myScore;
    int opponentsScore;
    float progress = 0;
};
