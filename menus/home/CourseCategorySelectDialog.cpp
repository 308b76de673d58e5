/*
 * Keeps the one category the player picked and turns each button of the dialog into the next step
 * for it. Setup has to run before Open, since the buttons read the stored course; MainPanel does
 * both when a grade or genre is chosen. An online battle or a training first closes the dialogs
 * through MainPanel and goes on from there, while the friend dialog and the rankings open straight
 * away.
 */
#include "menus/home/CourseCategorySelectDialog.h"

#include "core/MenuStringManager.h"
#include "core/cloud/AnalyticsManager.h"
#include "core/settings/SettingManager.h"
#include "menus/home/BattleStarter.h"
#include "menus/home/FriendBattleDialog.h"
#include "menus/home/MainPanel.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/leaderboard/LeaderBoardDialog.h"

namespace {

/// The text key of what the player is to read before a battle; empty for nothing.
QString takeBattleNotice()
{
    SettingManager& settings = SettingManager::Instance();
    // Asking uses up the first-play flag, so the instruction wins over the quit warning once, and
    // the next call looks at the in-battle flag instead.
    if (settings.GetIsFirstBattlePlayFlag()) {
        settings.SetIsNotFirstBattlePlayFlag();
        return u"FIRST_PLAY_INSTRUCTION"_s;
    }
    return settings.GetInBattleFlag() ? u"BATTLE_QUIT_WARNING"_s : QString();
}

} // namespace

void CourseCategorySelectDialog::Setup(Classification classification, Grade grade, Genre genre)
{
    course = {.Classification = classification, .Grade = grade, .Genre = genre};
    courseCaption->SetCaption(classification, grade, genre, {});
    emit changed();
}

void CourseCategorySelectDialog::Open()
{
    Dialog::Open();
    AnalyticsManager::Instance().RecordDialogOpen(u"CourseCategorySelectDialog"_s);
}

// Depends on the stored course, which is why Setup emits changed: a genre has no training ranking,
// whatever the setting says.
bool CourseCategorySelectDialog::HasTrainingRanking() const
{
    return ParamTable::Instance().IsTrainingLeaderBoardEnabled && course.Classification == Classification::ByGrade;
}

void CourseCategorySelectDialog::CloseAndOpenOnlineBattlePanel()
{
    const Handler startBattle = [this] { BattleStarter::Instance().StartOnlineBattle(course); };
    // The notice is fetched at the tap and kept in the lambda, but shown only after the dialogs
    // have closed; the battle is then started from its confirm dialog.
    MainPanel::Instance().CloseAllDialogsThen([startBattle, notice = takeBattleNotice()] {
        if (notice.isEmpty())
            startBattle();
        else
            ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(UiText(notice), startBattle);
    });
}

void CourseCategorySelectDialog::CloseAndOpenFriendBattleDialog()
{
    // Nothing is closed at this point: FriendBattleDialog closes the dialogs itself once a keyword
    // is chosen.
    FriendBattleDialog::Instance().Setup(course);
    FriendBattleDialog::Instance().Open();
}

void CourseCategorySelectDialog::CloseAndOpenCourseSelectPanel()
{
    MainPanel::Instance().CloseAllDialogsThen([this] {
        if (course.Classification == Classification::ByGrade)
            MainPanel::Instance().OpenCourseSelectPanel(Classification::ByGrade, course.Grade, Genre::None);
        else
            OpenTrainingQuestionPanel();
    });
}

void CourseCategorySelectDialog::OpenLeaderBoardDialog(LeaderBoardRecordType recordType)
{
    LeaderBoardDialog::Instance().OpenFor(course, recordType);
}

void CourseCategorySelectDialog::OpenTrainingQuestionPanel() const
{
    // The stored course holds just the category, so the full course with its type is looked up
    // from the genre.
    const CourseParam training = WideButton::GetCourseForGenre(course.Genre);
    SettingManager::Instance().SaveLastPlayedCourse(training.Classification, training.Grade, training.Genre, 0,
                                                    training.Type);
    AnalyticsManager::Instance().RecordSinglePlay(training);
    MainPanel::Instance().StartTraining(training);
}
