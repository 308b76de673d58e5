/*
 * Shared steps of the My Course dialogs: naming, adding, waiting, discarding and limiting text.
 * They keep no state of their own; what outlives a call, such as the busy box, is held by the
 * handler returned.
 */
#include "menus/mycourse/MyCourseActions.h"

#include "core/MenuStringManager.h"
#include "core/kanji/LetterUtils.h"
#include "core/settings/SettingManager.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/dialogs/MessageBoxDialog.h"

QString MyCourseActions::NameOf(const MyCourseParam& course)
{
    // A library course goes by its fixed name, whatever its title holds.
    if (course.CourseType == MyCourseType::FromMyLibrary)
        return UiText(u"MY_LIBRARY"_s);
    return course.Title.isEmpty() ? UiText(u"UNTITLED"_s) : course.Title;
}

bool MyCourseActions::AddNew(const MyCourseParam& course)
{
    if (SettingManager::Instance().IsNumMyCoursesFull()) {
        ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(
            UiText(u"MY_CORSE_NUM_WARNING"_s, ParamTable::NUM_MAX_MY_COURSES));
        return false;
    }
    // Works on a copy, so the caller's course keeps its id and sync state. The new one starts
    // unsynced, even when copied from a synced course.
    const auto added = std::make_shared<MyCourseParam>(course);
    added->Id = SettingManager::Instance().GetMinVacantCourseId();
    added->UnsetSyncToCloud();
    MyCourseParamManager::Instance().AddAndSaveMyCourseParam(added);
    return true;
}

MyCourseParamManager::TextHandler MyCourseActions::OpenBusyBox(QObject* owner, const QString& messageKey)
{
    constexpr float LONGEST_WAIT = 20;
    // A box for each operation, so that a late answer cannot close a newer one's.
    const QPointer box = new MessageBoxDialog(owner);
    box->OpenWithDuration(messageKey, LONGEST_WAIT, {}, [box] { box->Destroy(); });
    return [box](const QString& /*result*/) {
        // The answer may come after the box is gone, which the QPointer shows as null, or before
        // it has finished opening; then closing waits for the opened handler.
        if (box && box->IsOpened)
            box->Close();
        else if (box)
            box->OnDialogOpenedHandler = [box] { box->Close(); };
    };
}

void MyCourseActions::Discard(bool hasChanges, Handler close)
{
    // Answering No leaves `close` uncalled, so the dialog stays.
    if (hasChanges)
        ConfirmDialogManager::Instance().Ask(UiText(u"DISCARD_CONFIRMATION"_s), std::move(close));
    else
        close();
}

QString MyCourseActions::LimitLine(const QString& text, int maxLength)
{
    return LetterUtils::CheckLineLength(LetterUtils::RemoveNewLines(text), maxLength, [](int limit) {
        ConfirmDialogManager::Instance().OpenLineLengthWarningDialog(limit);
    });
}
