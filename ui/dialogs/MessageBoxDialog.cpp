/*
 * Shows a message by its key and, if given a time, closes itself through a timer. Both opening and
 * closing cancel that timer, so it cannot act on a later message.
 */
#include "ui/dialogs/MessageBoxDialog.h"

#include "core/MenuStringManager.h"

namespace {
const QString CLOSE_SELF = u"CloseSelf"_s;
constexpr float LONGEST_NOTICE_SECONDS = 5;
} // namespace

void MessageBoxDialog::Open(const QString& messageKey, Handler onOpened, Handler onClosed)
{
    // Otherwise a 3 second timer started 2 seconds ago would close the new box after 1.
    CancelInvoke(CLOSE_SELF);
    OnDialogOpenedHandler = std::move(onOpened);
    OnDialogClosedHandler = std::move(onClosed);
    SetMessageTextByKey(messageKey);
    Set(isBusy, true);
    Dialog::Open();
}

void MessageBoxDialog::OpenWithDuration(const QString& messageKey, float seconds, Handler onOpened, Handler onClosed)
{
    Open(messageKey, std::move(onOpened), std::move(onClosed));
    // Must follow Open, which sets isBusy to true: 5 seconds gives false, 6 gives true.
    Set(isBusy, seconds > LONGEST_NOTICE_SECONDS);
    Invoke(CLOSE_SELF, seconds, [this] { CloseSelf(); });
}

void MessageBoxDialog::SetMessageTextByKey(const QString& messageKey)
{
    SetMessageText(UiText(messageKey));
}

void MessageBoxDialog::Close()
{
    CancelInvoke(CLOSE_SELF);
    Dialog::Close();
}
