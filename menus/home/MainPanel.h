/// The home screen: the hub from which every course, battle and record is opened, and to which they all return. Its
/// first frame runs the game's start-up, which HomeBoot holds.
#pragma once

#include "engine/Service.h"
#include "menus/home/CourseTabs.h"
#include "menus/home/HomeGuides.h"
#include "play/results/CourseSource.h"
#include "ui/avatar/AvatarDisplay.h"
#include "ui/panels/Panel.h"

class AvatarEditDialog;
class DailyBonusMessage;
class HomeBoot;

class MainPanel : public Panel, public CourseSource, public Service<MainPanel> {
    Q_OBJECT
    QML_NAMED_ELEMENT(MainPanelLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(CourseTabs* Courses MEMBER courseTabs CONSTANT)
    Q_PROPERTY(HomeGuides* Guides MEMBER guides CONSTANT)
    Q_PROPERTY(AvatarDisplay* Avatar MEMBER avatar CONSTANT)

public:
    static inline const QString COURSE_SELECT_TUTORIAL_KEY = u"COURSE_SELECT_TUTORIAL"_s;

    MainPanel();

    // Courses.
    void StartTraining(const CourseParam& course, bool isYomiMode = false);
    /// The question of a tapped reminder.
    void StartOneShotQuestion(Classification classification, Grade grade, Genre genre, const QuestionEntry& entry);
    /// Traces one kanji, then writes it unaided.
    void StartSpecifiedLetterQuestion(const QString& kanji);
    void OpenCourseSelectPanel(Classification classification, Grade grade, Genre genre);
    Q_INVOKABLE void OpenIntroductionCourse();
    void OpenCourseCategorySelectDialog(Classification classification, Grade grade, Genre genre);

    // My Courses.
    void OpenMyCourseOverviewDialog(const std::shared_ptr<MyCourseParam>& course);
    Q_INVOKABLE void OnAddMyCourseButtonClicked();
    Q_INVOKABLE void OnMyCourseFriendBattleButtonClicked();
    void UpdateMyCourseSelectButtons() { courseTabs->UpdateMyCourseSelectButtons(); }

    // The other screens.
    Q_INVOKABLE void OpenCardViewerPanel();
    Q_INVOKABLE void OpenSettingPanel();
    Q_INVOKABLE void OpenPlayRecordDialog();
    Q_INVOKABLE void OpenBattleRecordDialog();
    Q_INVOKABLE void OpenToolSelectDialog();
    Q_INVOKABLE void OpenAvatarEditDialog();
    Q_INVOKABLE void ShareThisApp();

    void OnAvatarUpdated() { avatar->LoadAndApplyParts(); }
    /// The course tabs as the player left them, the guides, the avatar, and the screen shown.
    void SetUpScreen();
    /// On the first visit of a new day.
    /// The banner, when this is the day's first visit; otherwise null.
    DailyBonusMessage* ShowDailyBonusIfNeeded();
    /// False, with a notice, when the game is too old for battles.
    bool CheckAppVersion();
    /// Closes the guides, and blocks taps until the screen is shown again.
    void PrepareForCourse();
    void CloseAllDialogsThen(Handler next);

    /// With no dialog open, asks whether to leave the game.
    void GoBack(bool isForced) override;
    void OnPanelShowing() override;
    void OnPanelReshown() override;
    void OnCourseEnded() override;

    void ScheduleReplay(const CourseParam& course, bool isYomiMode) override;
    void ClearScheduledCourse() override { replay.reset(); }
    void RefreshCourseButtons() override { courseTabs->UpdateAll(); }

    bool IsStartupFinished = false;

private:
    struct Replay {
        CourseParam Course;
        bool IsYomiMode;
    };

    void Start() override;
    void OnApplicationPause(bool paused) override;

    void showCourseSelectTutorialIfNeeded();
    void open(Dialog& dialog);

    CourseTabs* courseTabs = new CourseTabs(this);
    HomeGuides* guides = new HomeGuides(this);
    AvatarDisplay* avatar = new AvatarDisplay(this);
    HomeBoot* boot;
    Dialog* updateRequestDialog;
    Dialog* toolSelectDialog;
    AvatarEditDialog* avatarEditDialog;
    std::optional<Replay> replay;
};
