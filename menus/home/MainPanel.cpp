/*
 * The home screen's hub: choices on the tabs and buttons arrive here and leave as dialogs, other
 * panels or a started course. Start hands over to HomeBoot, which calls back into SetUpScreen and
 * the bonus, record and version methods. Before a course the balloons close and the buttons are
 * disabled, and OnPanelReshown refreshes the screen and enables them again. A replay is the
 * exception: ScheduleReplay stores it, the reshown screen stays disabled, and OnCourseEnded starts
 * it.
 */
#include "menus/home/MainPanel.h"

#include "core/MenuStringManager.h"
#include "core/cloud/AnalyticsManager.h"
#include "core/cloud/RemoteConfigManager.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/media/TotalCoinDisplayManager.h"
#include "core/mycourse/MyCourseParamManager.h"
#include "core/settings/SettingManager.h"
#include "menus/collection/CardViewerPanel.h"
#include "menus/courses/CourseSelectPanel.h"
#include "menus/customize/AvatarEditDialog.h"
#include "menus/customize/ToolSelectDialog.h"
#include "menus/home/BattleStarter.h"
#include "menus/home/CourseCategorySelectDialog.h"
#include "menus/home/DailyBonusMessage.h"
#include "menus/home/FriendBattleDialog.h"
#include "menus/home/HomeBoot.h"
#include "menus/home/PlayDays.h"
#include "menus/home/UpdateRequestDialog.h"
#include "menus/mycourse/editors/MyCourseTypeSelectDialog.h"
#include "menus/mycourse/hub/MyCourseOverviewDialog.h"
#include "menus/records/BattleRecordDialog.h"
#include "menus/records/PlayRecordOverviewDialog.h"
#include "menus/settings/SettingPanel.h"
#include "play/quiz/QuestionPanel.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/share/ShareSheet.h"
#include "ui/tutorial/Tutorial.h"

#include <QCoreApplication>

namespace {

// Tells the two kinds of replay apart: battles go back to BattleStarter, other courses to
// StartTraining.
bool isBattle(const CourseParam& course)
{
    return course.Type == ParamTable::COURSE_TYPE_ONLINE_BATTLE || course.Type == ParamTable::COURSE_TYPE_FRIEND_BATTLE;
}

} // namespace

// Builds the parts and connects them. The screen is filled later, by Start, because HomeBoot needs
// a finished panel to work on.
MainPanel::MainPanel()
    : Panel(u"MainPanel"_s), boot(new HomeBoot(*this)), updateRequestDialog(new UpdateRequestDialog(this)),
      toolSelectDialog(new ToolSelectDialog(this)), avatarEditDialog(new AvatarEditDialog(this))
{
    hasMenuBar = true;
    RemoteConfigManager::Instance().OnRemoteConfigFetchedHandler = [] {
        SettingManager::Instance().DecideLogRecordingIfNot();
    };
    // The add-course balloon is considered when the My Course group has appeared, not while it is
    // still sliding in.
    courseTabs->MyCourseSelectButtonBase->OnAppearedHandler = [this] { guides->ShowAddCourseGuideIfNeeded(); };
    connect(courseTabs, &CourseTabs::myCourseChosen, this, &MainPanel::OpenMyCourseOverviewDialog);
    // Only the category is passed on; for a genre the dialog looks up the full course again when
    // the training starts.
    connect(courseTabs, &CourseTabs::categoryChosen, this, [this](const CourseParam& course) {
        OpenCourseCategorySelectDialog(course.Classification, course.Grade, course.Genre);
    });
    connect(avatarEditDialog, &AvatarEditDialog::applied, this, &MainPanel::OnAvatarUpdated);
    // Replaced player data can alter every page and the avatar, so both are drawn anew.
    connect(&MenuStringManager::Instance(), &MenuStringManager::playerDataReplaced, this, [this] {
        courseTabs->UpdateAll();
        OnAvatarUpdated();
    });
}

void MainPanel::Start()
{
    boot->Run();
}

void MainPanel::SetUpScreen()
{
    const Classification stored = SettingManager::Instance().GetCurrentClassification();
    // None has no tab and would be ignored by CourseTabs, leaving no page in view, so it falls
    // back to the grades.
    courseTabs->SetButtonClassification(stored == Classification::None ? Classification::ByGrade : stored);
    courseTabs->UpdateAll();
    guides->Init();
    avatar->Setup();
    ShowAtOnce();
    // It has no entrance of its own, yet it is visited like every other screen.
    OnPanelShown();
}

// Called from start-up, from each return to the screen and from the app's return to the front;
// RecordVisit decides whether a banner is due. The result is null when none is. A banner removes
// itself later, so callers must not keep the pointer beyond its destroyed signal.
DailyBonusMessage* MainPanel::ShowDailyBonusIfNeeded()
{
    if (!PlayDays::RecordVisit())
        return nullptr;
    auto* message = new DailyBonusMessage(this);
    // Setup works out the coins that Show displays and pays, so it has to come first.
    message->Setup();
    message->Show();
    return message;
}

void MainPanel::showCourseSelectTutorialIfNeeded()
{
    ShowTutorialOnce(*this, COURSE_SELECT_TUTORIAL_KEY,
                     {{{u"ONLINE_BATTLE"_s}, u"TUTORIAL_COURSE_SELECT_FIRST"_s},
                      {{u"FRIEND_BATTLE"_s}, u"TUTORIAL_COURSE_SELECT_SECOND"_s},
                      {{u"TRAINING"_s}, u"TUTORIAL_COURSE_SELECT_THIRD"_s}});
}

bool MainPanel::CheckAppVersion()
{
    const bool isLatest = RemoteConfigManager::Instance().IsMajorVersionLatest();
    if (!isLatest)
        updateRequestDialog->Open();
    return isLatest;
}

// The buttons stay disabled while the other screen is up; OnPanelReshown enables them on the way
// back, unless a replay is pending.
void MainPanel::PrepareForCourse()
{
    guides->Close();
    DisableAllButtons();
}

void MainPanel::StartTraining(const CourseParam& course, bool isYomiMode)
{
    PrepareForCourse();
    // The course has to be set before StartCourse, which takes no arguments of its own.
    QuestionPanel::Instance().SetCourseParam(course, isYomiMode);
    QuestionPanel::Instance().StartCourse();
}

void MainPanel::StartOneShotQuestion(Classification classification, Grade grade, Genre genre,
                                     const QuestionEntry& entry)
{
    StartTraining({.Classification = classification,
                   .Grade = grade,
                   .Genre = genre,
                   .Type = ParamTable::COURSE_TYPE_ONE_SHOT,
                   .QuestionLetters = entry.QuestionLetter,
                   .OneShotQuestionEntry = entry});
}

void MainPanel::StartSpecifiedLetterQuestion(const QString& kanji)
{
    QuestionEntry entry;
    // Both places are filled with the same kanji: 山 gives " [山,PH][山,]".
    entry.QuestionString = u" [%1,PH][%1,]"_s.arg(kanji);
    entry.QuestionLetter = {kanji};
    entry.Type = ParamTable::QuestionEntryTypeToString(QuestionEntryType::PRACTICE);
    // The player is not asked for a grade; it is looked up from the kanji.
    StartTraining({.Classification = Classification::ByGrade,
                   .Grade = KanjiGradeManager::Instance().GetLetterGrade(kanji),
                   .Type = ParamTable::COURSE_TYPE_SPECIFIED_LETTER,
                   .QuestionLetters = {kanji},
                   .OneShotQuestionEntry = entry});
}

void MainPanel::OpenCourseSelectPanel(Classification classification, Grade grade, Genre genre)
{
    PrepareForCourse();
    CourseSelectPanel& panel = CourseSelectPanel::Instance();
    // The caption and the courses are in place before the panel appears, so it does not come up
    // with those of an earlier category.
    panel.SetCaption(classification, grade, genre);
    panel.Load(classification, grade, genre);
    panel.Appear();
}

void MainPanel::OpenIntroductionCourse()
{
    OpenCourseSelectPanel(Classification::ByGenre, ParamTable::GetLowmostGrade(), Genre::Introduction);
}

void MainPanel::OpenCourseCategorySelectDialog(Classification classification, Grade grade, Genre genre)
{
    CourseCategorySelectDialog& dialog = CourseCategorySelectDialog::Instance();
    dialog.Setup(classification, grade, genre);
    // Set before the dialog opens. It is asked at each opening, and ShowTutorialOnce sees to it
    // that the tutorial does not repeat.
    dialog.OnDialogOpenedHandler = [this] { showCourseSelectTutorialIfNeeded(); };
    open(dialog);
}

void MainPanel::OpenMyCourseOverviewDialog(const std::shared_ptr<MyCourseParam>& course)
{
    guides->Close();
    MyCourseOverviewDialog::Instance().Setup(course);
    MyCourseOverviewDialog::Instance().Open();
}

void MainPanel::OnAddMyCourseButtonClicked()
{
    // The highest course number is held against the limit, and at the limit the player gets a
    // message instead of the type selection.
    if (MyCourseParamManager::Instance().GetMaxMyCourseNo() >= ParamTable::NUM_MAX_MY_COURSES) {
        ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(
            UiText(u"MY_CORSE_NUM_WARNING"_s, ParamTable::NUM_MAX_MY_COURSES));
        return;
    }
    MyCourseTypeSelectDialog::Instance().Open();
}

void MainPanel::OnMyCourseFriendBattleButtonClicked()
{
    // No particular My Course is named, which FriendBattleDialog allows; the course carries just
    // the classification and a grade.
    FriendBattleDialog::Instance().Setup({.Classification = Classification::MyCourse, .Grade = Grade::OverTwo});
    open(FriendBattleDialog::Instance());
}

void MainPanel::OpenCardViewerPanel()
{
    guides->Close();
    CardViewerPanel::Instance().Appear();
}

void MainPanel::OpenSettingPanel()
{
    guides->Close();
    SettingPanel::Instance().Appear();
}

void MainPanel::OpenPlayRecordDialog()
{
    open(PlayRecordOverviewDialog::Instance());
}

void MainPanel::OpenBattleRecordDialog()
{
    open(BattleRecordDialog::Instance());
}

void MainPanel::OpenToolSelectDialog()
{
    open(*toolSelectDialog);
}

void MainPanel::OpenAvatarEditDialog()
{
    open(*avatarEditDialog);
}

// The shared way to a dialog from this screen: the balloons point at buttons the dialog may cover,
// so they close first.
void MainPanel::open(Dialog& dialog)
{
    guides->Close();
    dialog.Open();
}

void MainPanel::ShareThisApp()
{
    const QString title = UiText(u"APP_TITLE"_s);
    // The three texts go in with a single arg call, so a percent sign and digit inside one of them
    // is not taken for a place to fill. A title T and an explanation E give "T -E-" with the link
    // on the next line.
    ShareSheet::Instance().ShareText(
        title, u"%1 -%2-\n%3"_s.arg(title, UiText(u"APP_EXPLANATION"_s), ParamTable::Instance().APP_STORE_LINK));
    AnalyticsManager::Instance().RecordShare();
}

// Lets callers start something only when no dialog is left in the way. There is room for one
// follow-up: a second call before the dialogs have closed replaces the first.
void MainPanel::CloseAllDialogsThen(Handler next)
{
    OnAllDialogClosedHandler = [this, next = std::move(next)] {
        OnAllDialogClosedHandler = {};
        next();
    };
    // Comes after the handler is set, so the follow-up is in place however soon the closing ends.
    CloseAllDialogsOnPanel();
}

// With a dialog open, the base class handles the step back. Without one this is the last screen,
// so the player is asked whether to quit; a forced call does nothing then.
void MainPanel::GoBack(bool isForced)
{
    if (IsAnyDialogOpened())
        Panel::GoBack(isForced);
    else if (!isForced)
        ConfirmDialogManager::Instance().Ask(UiText(u"LEAVE_APP_CONFIRMATION"_s), QCoreApplication::quit);
}

void MainPanel::OnApplicationPause(bool paused)
{
    // Over another screen it would stand in the way; the return to this one pays it instead.
    if (!paused && IsStartupFinished && PanelManager::Instance().GetActivePanel() == this)
        ShowDailyBonusIfNeeded();
}

void MainPanel::OnPanelShowing()
{
    ShowDailyBonusIfNeeded();
    guides->ShowIfNeeded();
    Panel::OnPanelShowing();
}

void MainPanel::OnPanelReshown()
{
    // A course or another panel may have changed the coins, records, My Courses or avatar, so all
    // of them are read again before anything is shown on top.
    TotalCoinDisplayManager::Instance().UpdateDisplay();
    courseTabs->UpdateAll();
    avatar->Setup();
    ShowDailyBonusIfNeeded();
    // A replay is about to cover the screen again.
    if (replay)
        return;
    // Reached only without a pending replay: balloons and working buttons would be of no use on a
    // screen about to be left again.
    guides->ShowIfNeeded();
    EnableAllButtons();
}

// Only notes the wish. The replay has to stay stored until OnCourseEnded, because OnPanelReshown
// looks at it to keep the buttons disabled.
void MainPanel::ScheduleReplay(const CourseParam& course, bool isYomiMode)
{
    DisableAllButtons();
    replay = {course, isYomiMode};
}

void MainPanel::OnCourseEnded()
{
    // Taken out before anything starts, so a replay runs once: the next end finds nothing unless
    // ScheduleReplay was called again.
    const std::optional<Replay> next = std::exchange(replay, std::nullopt);
    if (!next)
        return;
    // For a battle the stored course serves only to tell its type; BattleStarter still knows the
    // parameters of the last one.
    if (isBattle(next->Course)) {
        BattleStarter::Instance().StartOnlineBattleWithLastParameters();
        return;
    }
    // A replayed training counts as a play of its own, so it is recorded again before it starts.
    AnalyticsManager::Instance().RecordSinglePlay(next->Course);
    StartTraining(next->Course, next->IsYomiMode);
}
