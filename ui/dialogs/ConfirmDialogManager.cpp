/*
 * Fills in the shared dialog and opens it, or brings it forward if it is already open. Notices and
 * questions clear the old handlers before setting their own, so a request made over an unanswered
 * question drops that question's handlers without running them.
 */
#include "ui/dialogs/ConfirmDialogManager.h"

#include "core/MenuStringManager.h"
#include "ui/panels/PanelManager.h"

void ConfirmDialogManager::OpenConfirmDialog()
{
    if (!ConfirmDialog.IsActive()) {
        ConfirmDialog.Open();
    } else if (ConfirmDialog.IsOpen) {
        // Asked again while another window has come over it: it must be in front to be answered.
        ConfirmDialog.MoveTo(PanelManager::Instance().GetActivePanel());
        ConfirmDialog.BringToFront();
    }
}

void ConfirmDialogManager::OpenConfirmDialogWithMessage(const QString& message, Handler onClosed)
{
    ConfirmDialog.ClearHandlers();
    ConfirmDialog.OnDialogClosedHandler = std::move(onClosed);
    ConfirmDialog.SetDialogType(ConfirmDialog::Type::OK);
    ConfirmDialog.SetMessageText(message);
    OpenConfirmDialog();
}

void ConfirmDialogManager::Ask(const QString& message, Handler onYes, ::ConfirmDialog::Type type)
{
    ConfirmDialog.ClearHandlers();
    // Yes only stores onYes as the closed handler, which Dialog runs after the "Disappear" clip.
    // With No, or when the dialog is closed without an answer, the closed handler is still empty
    // from ClearHandlers and nothing follows.
    ConfirmDialog.OnYesSelectedHandler = [this, onYes = std::move(onYes)] {
        ConfirmDialog.OnDialogClosedHandler = onYes;
    };
    ConfirmDialog.SetDialogType(type);
    ConfirmDialog.SetMessageText(message);
    OpenConfirmDialog();
}

void ConfirmDialogManager::OpenLineLengthWarningDialog(int maxLineLength)
{
    OpenConfirmDialogWithMessage(UiText(u"STRING_LENGTH_WARNING"_s, maxLineLength));
}

void ConfirmDialogManager::OpenMultiLineLengthWarningDialog(int maxLineLength, int maxLines)
{
    OpenConfirmDialogWithMessage(UiText(u"MULTI_LINE_LENGTH_WARNING"_s, maxLineLength, maxLines));
}
