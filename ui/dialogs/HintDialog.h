/// A message that explains something, under the title "Hint", and its owner, which ignores requests while it opens or
/// closes, for any screen to show. A notice or an error, which the player closes with OK, goes to
/// `ConfirmDialogManager` instead.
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
