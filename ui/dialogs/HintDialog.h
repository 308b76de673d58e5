/// A plain message for any screen to show, and its owner, which ignores requests while it opens or closes.
#pragma once

#include "engine/Service.h"
#include "ui/dialogs/Dialog.h"

class HintDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(HintDialogLogic)
    QML_UNCREATABLE("")

public:
    using Dialog::Dialog;
};

class HintDialogManager : public Service<HintDialogManager> {
public:
    bool IsBusy() const { return dialog.IsClosing || (dialog.IsOpen && !dialog.IsOpened); }

    void OpenHintDialog(const QString& message)
    {
        if (IsBusy())
            return;
        dialog.SetMessageText(message);
        dialog.Open();
    }

private:
    HintDialog dialog;
};
