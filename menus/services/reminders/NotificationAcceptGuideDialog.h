/// Explains why the game wants to show notifications. A desktop asks for no permission, so closing it only leads on.
#pragma once

#include "ui/dialogs/Dialog.h"

class NotificationAcceptGuideDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(NotificationAcceptGuideDialogLogic)
    QML_UNCREATABLE("")

public:
    using Dialog::Dialog;

    void OnDialogClosed() override
    {
        Dialog::OnDialogClosed();
        if (NextDialog)
            NextDialog->Open();
    }

    QPointer<Dialog> NextDialog;
};
