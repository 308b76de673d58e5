/// Wins, losses, best streak and rank in each grade, or in each genre, whichever the home screen is showing.
#pragma once

#include "core/records/CourseParam.h"
#include "engine/Service.h"
#include "ui/dialogs/Dialog.h"

class BattleRecordDialog : public Dialog, public Service<BattleRecordDialog> {
    Q_OBJECT
    QML_NAMED_ELEMENT(BattleRecordDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList Rows READ Rows NOTIFY changed)
    Q_PROPERTY(bool HasRanking READ HasRanking CONSTANT)

public:
    void Open() override;
    Q_INVOKABLE void OnRankingButtonClicked(int row);

    /// What WinLossRecordDisplay.qml shows.
    QVariantList Rows() const;
    static bool HasRanking() { return ParamTable::Instance().IsBattleLeaderBoardEnabled; }

private:
    QList<CourseParam> courses;
};
