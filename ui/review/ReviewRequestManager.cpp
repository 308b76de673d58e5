/*
 * Asks now and then, after a course with an achievement, whether the player is content, and leads
 * on to a message or the store. The steps hang together by closed handlers: each dialog starts
 * with one that just finishes the request, and an answer replaces it with the next step. The
 * caller's handler waits in onFinishedHandler meanwhile. Ending with a message or at the store
 * also sets the flag that stops further questions.
 */
#include "ui/review/ReviewRequestManager.h"

#include "core/MenuStringManager.h"
#include "core/cloud/AnalyticsManager.h"
#include "core/settings/SettingManager.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/links/Links.h"

namespace {
constexpr int REVIEW_SUGGEST_INTERVAL_ON_COURSE_CLEARED = 3;
constexpr float STORE_OPENING_SECONDS = 2;
} // namespace

bool ReviewRequestManager::CheckAndOpenAskSatisfactionLevelOnCourseCleared(Handler onFinished,
                                                                           bool hasAchievedSomething)
{
    SettingManager& settings = SettingManager::Instance();
    if (!hasAchievedSomething || settings.GetNoMoreReviewSuggestFlag())
        return false;
    settings.IncrementReviewSuggestCounter();
    // Counted before the test, so from 0 the question comes at the 3rd, 6th and 9th such course.
    // On false, `onFinished` is not kept or run, and the caller must go on by itself.
    if (settings.GetReviewSuggestCounter() % REVIEW_SUGGEST_INTERVAL_ON_COURSE_CLEARED != 0)
        return false;
    askSatisfactionLevel(std::move(onFinished));
    return true;
}

void ReviewRequestManager::OpenStoreUrl()
{
    Links::Instance().Open(ParamTable::Instance().APP_STORE_LINK);
}

void ReviewRequestManager::askSatisfactionLevel(Handler onFinished)
{
    onFinishedHandler = std::move(onFinished);
    AnalyticsManager::Instance().RecordRateResponse(u"rate_requested"_s);
    ConfirmDialogManager::Instance().Ask(UiText(u"ASK_SATISFACTION_LEVEL"_s), [this] { openRateDialog(); });
    ConfirmDialog& question = ConfirmDialogManager::Instance().ConfirmDialog;
    question.OnDialogClosedHandler = [this] { runOnFinishedHandler(); };
    question.OnNoSelectedHandler = [this, &question] {
        question.OnDialogClosedHandler = [this] { endWithMessage(u"BUG_REPORT_GUIDE"_s); };
    };
}

void ReviewRequestManager::openRateDialog()
{
    // Otherwise the question's closed handler could finish the request while the stars are still
    // open.
    ConfirmDialogManager::Instance().ConfirmDialog.ClearHandlers();
    // These two merely swap the closed handler, so the next step waits until the stars have
    // closed.
    const Handler thank = [this] { rateDialog->OnDialogClosedHandler = [this] { endWithMessage(u"THANK_YOU"_s); }; };
    const Handler visitStore = [this] { rateDialog->OnDialogClosedHandler = [this] { sendToStore(); }; };
    rateDialog->OnDialogClosedHandler = [this] { runOnFinishedHandler(); };
    rateDialog->OnBadStarClickedHandler = thank;
    // Without a store address a good rating gets the thanks too.
    rateDialog->OnGoodStarClickedHandler = ParamTable::Instance().APP_STORE_LINK.isEmpty() ? thank : visitStore;
    rateDialog->Open();
}

void ReviewRequestManager::sendToStore()
{
    // No dialog closes after this step, so a timer of two seconds finishes the request instead.
    Invoke(u"runOnFinishedHandler"_s, STORE_OPENING_SECONDS, [this] { runOnFinishedHandler(); });
    SettingManager::Instance().SetNoMoreReviewSuggestFlag();
    // A desktop has no review sheet to show inside the game.
    OpenStoreUrl();
}

void ReviewRequestManager::endWithMessage(const QString& key)
{
    SettingManager::Instance().SetNoMoreReviewSuggestFlag();
    ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(UiText(key), [this] { runOnFinishedHandler(); });
}
