/// What to do with a grade or a genre: battle a stranger, battle a friend, train, or look at a ranking.
#pragma once

#include "core/records/CourseParam.h"
#include "engine/Service.h"
#include "ui/dialogs/Dialog.h"
#include "ui/panels/PanelCaption.h"

class CourseCategorySelectDialog : public Dialog, public Service<CourseCategorySelectDialog> {
    Q_OBJECT
    QML_NAMED_ELEMENT(CourseCategorySelectDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(PanelCaption* CourseCaption MEMBER courseCaption CONSTANT)
    Q_PROPERTY(bool HasTrainingRanking READ HasTrainingRanking NOTIFY changed)
    Q_PROPERTY(bool HasBattleRanking READ HasBattleRanking CONSTANT)

public:
    void Setup(Classification classification, Grade grade, Genre genre);
    void Open() override;

    Q_INVOKABLE void CloseAndOpenOnlineBattlePanel();
    Q_INVOKABLE void CloseAndOpenFriendBattleDialog();
    /// A genre has no list of courses, so its training starts at once.
    Q_INVOKABLE void CloseAndOpenCourseSelectPanel();
    Q_INVOKABLE void OnTrainingRankingButtonClicked() { OpenLeaderBoardDialog(LeaderBoardRecordType::Training); }
    Q_INVOKABLE void OnBattleRankingButtonClicked() { OpenLeaderBoardDialog(LeaderBoardRecordType::BattleRecord); }
    void OpenLeaderBoardDialog(LeaderBoardRecordType recordType);
    void OpenTrainingQuestionPanel() const;

    bool HasTrainingRanking() const;
    static bool HasBattleRanking() { return ParamTable::Instance().IsBattleLeaderBoardEnabled; }

private:
    PanelCaption* courseCaption = new PanelCaption(this);
    CourseParam course;
};
