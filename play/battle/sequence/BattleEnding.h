/// Books a battle, once, and pays for it: after the last question by the totals, or earlier if the opponent walks out.
#pragma once

#include "play/battle/result/BattleResultDialog.h"

class BattleRoomManager;
class QuestionPanel;

class BattleEnding : public SceneObject {
    Q_OBJECT

public:
    /// Notes the rank that the player comes with.
    BattleEnding(QObject* parent, QuestionPanel& questionPanel);

    /// The rewards follow when it closes.
    void OpenBattleResultDialog();
    /// A win, if enough of the battle was played. Call `GrantRewards` once the player has been told.
    void BookWalkover();
    void GrantRewards();

    const BattleResultDialog& ResultDialog() const { return *dialog; }

signals:
    void rewardsStarted();

private:
    QList<BattleResultDialog::Row> resultRows() const;
    /// Books the totals as they are now, once: when the rows have counted up, or when the player closes early.
    void settle();
    void logResult() const;
    void grantFriendBattleBonus();
    void announceRankAndFinish();

    QuestionPanel& panel;
    BattleRoomManager& room;
    BattleResultDialog* dialog = new BattleResultDialog(this);
    Rank rankBeforePlaying;
    BattleRecord::Result result = BattleRecord::Result::WON;
    bool isWalkover = false;
    bool isSettled = false;
    QMetaObject::Connection followScores;
};
