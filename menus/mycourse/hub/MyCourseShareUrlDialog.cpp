/*
 * Shows the link of a shared course, copies it as an invitation and can withdraw the course. Setup
 * keeps the course's id and name but not the record, so unshare looks it up again.
 */
#include "menus/mycourse/hub/MyCourseShareUrlDialog.h"

#include "core/MenuStringManager.h"
#include "core/cloud/CloudAuthManager.h"
#include "menus/mycourse/MyCourseActions.h"
#include "platform/Sharing.h"
#include "ui/dialogs/ConfirmDialogManager.h"

void MyCourseShareUrlDialog::Setup(const QString& link, const MyCourseParam& course, bool isJustUploaded)
{
    linkUrl = link;
    courseId = course.Id;
    courseName = MyCourseActions::NameOf(course);
    hasJustUploaded = isJustUploaded;
    // Each link starts as not copied, whatever happened to the one before.
    isCopied = false;
    emit changed();
}

void MyCourseShareUrlDialog::CopyLinkToClipboard()
{
    QStringList lines{UiText(u"SHARED_LINK"_s, courseName), linkUrl};
    // Without a store link the invitation ends after the course's link. The empty string makes a
    // blank line between the two parts.
    if (const QString& store = ParamTable::Instance().APP_STORE_LINK; !store.isEmpty())
        lines << QString() << UiText(u"DOWNLOAD_FROM_HERE"_s) << store;
    Sharing::CopyText(lines.join(u'\n') + u'\n');
    Set(isCopied, true);
}

void MyCourseShareUrlDialog::OpenUnShareMyCourseConfirmDialog()
{
    ConfirmDialogManager::Instance().Ask(UiText(u"COURSE_UNSHARE_CONFIRMATION"_s), [this] { unshare(); });
}

void MyCourseShareUrlDialog::unshare()
{
    if (!CloudAuthManager::Instance().IsSignedIn()) {
        ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(UiText(u"NOT_SIGNED_IN_ERROR"_s));
        return;
    }
    Close();
    MyCourseParamManager& courses = MyCourseParamManager::Instance();
    // A course deleted in the meantime is not found, and then neither the busy box nor the request
    // is started.
    if (const MyCoursePtr course = courses.GetMyCourseParamById(courseId))
        courses.UnsyncMyCourseParam(course, MyCourseActions::OpenBusyBox(this, u"UNSINCING_FILE"_s));
}
