/*
 * Runs the end of a course as a chain of dialogs and toasts in which a step holds the next one as
 * its handler. A training opens its result dialog, whose closing pays the coins; an introduction
 * pays at once. Both then pass through the review question to the course-cleared dialog, whose
 * closing hides the panel, while a practice hides it right after the result. As the steps wait in
 * handlers, Stop breaks the chain by emptying them and lowering a flag.
 */
#include "play/quiz/CourseEnding.h"

#include "core/MenuStringManager.h"
#include "core/cloud/CloudDocumentStoreManager.h"
#include "core/media/BgmManager.h"
#include "core/media/TotalCoinDisplayManager.h"
#include "core/settings/SettingManager.h"
#include "play/quiz/CourseRules.h"
#include "play/quiz/PlayMode.h"
#include "play/quiz/QuestionPanel.h"
#include "play/results/CourseSource.h"
#include "ui/avatar/AvatarDisplay.h"
#include "ui/review/ReviewRequestManager.h"

namespace {
constexpr int NUM_INTRODUCTION_CLEARED_COIN = 30;
constexpr int NUM_INTRODUCTION_REPEATED_COIN = 10;
/// A result at which the avatar is glad, a training's or a practice's.
constexpr int GOOD_SCORE = 60;
} // namespace

CourseEnding::CourseEnding(QuestionPanel& questionPanel) : SceneObject(&questionPanel), panel(questionPanel) {}

void CourseEnding::Stop()
{
    isWaitingForReview = false;
    trainingResultDialog->OnDialogClosedHandler = {};
    // The pointer is a QPointer and turns null when the toast is destroyed. Its handler is emptied
    // before it is hidden, so that hiding it cannot start the next step.
    if (toast) {
        toast->OnMessageHiddenHandler = {};
        toast->Hide();
    }
}

void CourseEnding::RunForTraining()
{
    const CourseParam& course = panel.GetCourseParam();
    if (course.Genre != Genre::Introduction) {
        openTrainingResultDialog();
        return;
    }
    // The course is already booked as cleared here, so a count of 1 means this was the first time:
    // 30 coins, and 10 on later runs.
    const bool isFirstClear = SettingManager::Instance().GetCourseClearedCount(course) == 1;
    GrantCoins(isFirstClear ? NUM_INTRODUCTION_CLEARED_COIN : NUM_INTRODUCTION_REPEATED_COIN,
               [this] { AskForReviewAndFinish(false); });
}

void CourseEnding::openTrainingResultDialog()
{
    const CourseParam& course = panel.GetCourseParam();
    trainingResultDialog->Setup(course, panel.Loader.GetQuestionEntries(), panel.Cycle->Records, panel.IsYomiMode());
    if (SettingManager::IsTrainingRecordingNeeded(course)) {
        const SettingManager& settings = SettingManager::Instance();
        CloudDocumentStoreManager::Instance().UploadTrainingRecordInfo(settings.GetCourseKey(course),
                                                                       settings.GetNumWroteKanji(course.Grade));
    }

    // Nothing is paid until the player closes the dialog. A practice leaves the chain here, with
    // no coins, review question or course-cleared dialog.
    trainingResultDialog->OnDialogClosedHandler = [this] {
        if (CourseRules::IsPractice(panel.GetCourseParam())) {
            panel.HidePanel();
            return;
        }
        GrantCoins(AnswerRecords::GetTrainingCoins(trainingResultDialog->GetScore(), panel.IsYomiMode()),
                   [this] { AskForReviewAndFinish(trainingResultDialog->WasPerfectScore()); });
    };
    trainingResultDialog->Open();
    if (trainingResultDialog->GetMarkedScore() >= GOOD_SCORE)
        cheer();
    BgmManager::Instance().PlayBgm(Bgm::GameEnding);
}

void CourseEnding::cheer()
{
    // Until the panel goes: the avatar is glad for the rest of the moment.
    if (AvatarDisplay* avatar = panel.Mode() ? panel.Mode()->MyAvatar() : nullptr)
        avatar->PlayHappyFace(0);
}

AchievementMessage* CourseEnding::createToast(AchievementMessage::Type type, const Handler& next)
{
    toast = panel.Show(new AchievementMessage(this, type));
    toast->OnMessageHiddenHandler = next;
    return toast;
}

void CourseEnding::GrantCoins(int coins, const Handler& next, AchievementMessage::Type type)
{
    // With nothing to pay there is no toast whose hiding could continue the chain, so the next
    // step is run directly.
    if (coins <= 0) {
        RunHandler(next);
        return;
    }
    // The coins are added before the toast is made, so a Stop during the announcement does not
    // take them back. The displayed total follows once the toast is shown.
    SettingManager::Instance().AddCoins(coins);
    AchievementMessage* message = createToast(type, next);
    message->NumAcquiredCoins = coins;
    message->OnMessageShownHandler = [this] {
        cheer();
        TotalCoinDisplayManager::Instance().UpdateDisplay();
        TotalCoinDisplayManager::Instance().UpdateDisplayWithAnimation();
    };
    message->Show(SoundEffect::Twinkle);
}

void CourseEnding::ShowRankUpMessage(Rank rank, const Handler& next)
{
    AchievementMessage* message = createToast(AchievementMessage::Type::RANK, next);
    message->AcquiredRank = rank;
    message->Show(SoundEffect::Twinkle);
}

void CourseEnding::AskForReviewAndFinish(bool wasGoodResult)
{
    isWaitingForReview = true;
    const Handler finish = [this] {
        // The flag lets the dialog open once at most, however often the handler is called, and not
        // at all after Stop has lowered it.
        if (std::exchange(isWaitingForReview, false))
            openCourseClearedDialog();
    };
    // A false result means that no question was opened and nobody else will call the handler, so
    // the chain goes on from here.
    if (!ReviewRequestManager::Instance().CheckAndOpenAskSatisfactionLevelOnCourseCleared(finish, wasGoodResult))
        finish();
}

void CourseEnding::openCourseClearedDialog()
{
    CourseSource* source = panel.Source();
    courseClearedDialog->Setup(UiText(panel.IsBattle() ? u"BATTLE_ENDED"_s : u"COURSE_CLEARED"_s),
                               panel.GetCourseParam(), panel.IsYomiMode(), source);
    courseClearedDialog->OnDialogClosedHandler = [this] { panel.HidePanel(); };
    courseClearedDialog->Open();
    // The source moves on only after the dialog has been set up with the course just played. A
    // course may also have no source.
    if (source)
        source->SetActiveCourseIndexToNext();
}
