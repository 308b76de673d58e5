/// Owns the shared confirm dialog. There is no queue: a request while it is on screen replaces what it shows.
#pragma once

#include "engine/Service.h"
#include "ui/dialogs/ConfirmDialog.h"

class ConfirmDialogManager : public Service<ConfirmDialogManager> {
public:
    /// Nothing while the dialog is opening, open or closing.
    void OpenConfirmDialog();

    /// A notice with an OK button. `onClosed` runs once it has gone.
    void OpenConfirmDialogWithMessage(const QString& message, Handler onClosed = {});
    /// A question whose `onYes` runs once the dialog has gone, and so may open another.
    void Ask(const QString& message, Handler onYes, ::ConfirmDialog::Type type = ::ConfirmDialog::Type::Yes_No);
    void OpenLineLengthWarningDialog(int maxLineLength);
    void OpenMultiLineLengthWarningDialog(int maxLineLength, int maxLines);

    ::ConfirmDialog ConfirmDialog;
};
