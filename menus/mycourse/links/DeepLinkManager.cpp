/*
 * Brings a course from a shared link into the player's list. OnDeepLinkActivated checks the link,
 * waitUntilReady waits for startup and sign-in, offerDownload asks the player, and onDownloaded
 * reads the file and passes the course to save. Dialogs go through inTurn, which waits until the
 * shared confirm dialog is free. The path and the file text travel in the lambdas, not in fields.
 */
#include "menus/mycourse/links/DeepLinkManager.h"

#include "core/MenuStringManager.h"
#include "core/cloud/CloudAuthManager.h"
#include "core/cloud/CloudStorageManager.h"
#include "core/mycourse/SharedCourse.h"
#include "core/settings/SettingManager.h"
#include "engine/Log.h"
#include "engine/look/RichText.h"
#include "menus/home/MainPanel.h"
#include "menus/mycourse/MyCourseActions.h"
#include "ui/dialogs/ConfirmDialogManager.h"

namespace {

const QString WAIT_FOR_GAME = u"openMyCourseDownloadConfirmDialogWhenReady"_s;
const QString WAIT_FOR_DIALOG = u"showWhenFree"_s;
constexpr float FIRST_WAIT = 0.1f;
constexpr float WAIT = 0.2f;
// Counts 0 to 24 test whether the game is ready and 25 gives up, so the waits add up to 0.1 + 25 x
// 0.2 = 5.1.
constexpr int MAX_DOWNLOAD_WAIT_COUNT = 25;

/// The message of `key` with the course's name quoted in its sentence.
QString withTitle(const QString& key, const MyCourseParam& course)
{
    return UiText(key, RichText::Escape(MyCourseActions::NameOf(course)));
}

} // namespace

QString DeepLinkManager::GetDeepLinkUrlFromFilePath(const QString& filePath)
{
    return SharedCourse::LINK_PREFIX.toString() + filePath;
}

void DeepLinkManager::OnDeepLinkActivated(const QString& url)
{
    // The rest of a link is the only key to a shared file.
    Log::Info(u"Deep link host:"_s + QUrl(url).host());
    if (const std::optional<QString> filePath = SharedCourse::FilePathOf(url)) {
        // A newer link replaces one that is still waiting, whether for the game or for its turn to
        // ask.
        CancelInvoke(WAIT_FOR_GAME);
        Invoke(WAIT_FOR_GAME, FIRST_WAIT, [this, filePath] { waitUntilReady(*filePath, 0); });
    } else if (url.startsWith(SharedCourse::LINK_PREFIX)) {
        // Only a link with the right prefix but no usable path is reported. Other addresses are
        // passed over without a message.
        Invoke(WAIT_FOR_DIALOG, FIRST_WAIT, [this] { fail(UiText(u"MY_COURSE_BAD_LINK"_s)); });
    }
}

void DeepLinkManager::waitUntilReady(const QString& filePath, int waitCount)
{
    if (waitCount >= MAX_DOWNLOAD_WAIT_COUNT)
        tell(UiText(u"MY_COURSE_DOWNLOAD_CONNECTION_ERROR"_s));
    else if (MainPanel::Instance().IsStartupFinished && CloudAuthManager::Instance().IsSignedIn())
        inTurn(WAIT_FOR_GAME, [this, filePath] { offerDownload(filePath); });
    else
        Invoke(WAIT_FOR_GAME, WAIT, [this, filePath, waitCount] { waitUntilReady(filePath, waitCount + 1); });
}

void DeepLinkManager::offerDownload(const QString& filePath)
{
    // Tested before asking, so the player does not agree to a download that has no place to go.
    if (SettingManager::Instance().IsNumMyCoursesFull()) {
        tell(UiText(u"DOWNLOAD_FULL_WARNING"_s, ParamTable::NUM_MAX_MY_COURSES));
        return;
    }
    ConfirmDialogManager::Instance().Ask(UiText(u"DOWNLOAD_CONFIRMATION"_s), [this, filePath] {
        // Another dialog may have opened during the download, so the result waits its turn again.
        CloudStorageManager::Instance().DownlaodMyCourseFromFilePath(
            filePath, [this](const QString& text) { inTurn(WAIT_FOR_DIALOG, [this, text] { onDownloaded(text); }); },
            [this](const QString& error) { fail(error); });
    });
}

void DeepLinkManager::onDownloaded(const QString& fileText)
{
    const std::optional<MyCourseParam> course = SharedCourse::Import(fileText);
    if (!course) {
        fail(UiText(u"MY_COURSE_BAD_FILE"_s));
        return;
    }
    const auto isSame = [&](const MyCoursePtr& own) { return own->IsContentsEqual(*course); };
    // Equal contents do not rule a course out: the player may still add it as a second one.
    if (std::ranges::any_of(MyCourseParamManager::Instance().GetAllMyCourseParams(), isSame))
        ConfirmDialogManager::Instance().Ask(withTitle(u"DOWNLOAD_ADD_CONFIRM"_s, *course),
                                             [this, course] { save(*course); });
    else
        save(*course);
}

void DeepLinkManager::save(const MyCourseParam& course)
{
    // Success is announced only when the course was really added.
    if (MyCourseActions::AddNew(course))
        tell(withTitle(u"DOWNLOAD_SUCCEEDED"_s, course));
}

void DeepLinkManager::fail(const QString& reason)
{
    tell(UiText(u"DOWNLOAD_FAILED"_s) + RichText::Escape(reason));
}

void DeepLinkManager::tell(const QString& message)
{
    inTurn(WAIT_FOR_DIALOG, [message] { ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(message); });
}

void DeepLinkManager::inTurn(const QString& name, const Handler& show)
{
    // The retry copies name and show into its lambda, as the references would no longer be valid
    // when it runs. It repeats without a limit until the dialog is free.
    if (ConfirmDialogManager::Instance().ConfirmDialog.IsActive())
        Invoke(name, WAIT, [this, name, show] { inTurn(name, show); });
    else
        show();
}
