/// A box with no buttons: a short notice, or what the game is busy with. It can close itself after a time.
#pragma once

#include "ui/dialogs/Dialog.h"

class MessageBoxDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(MessageBoxDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool IsBusy MEMBER isBusy NOTIFY changed)

public:
    using Dialog::Dialog;
    using Dialog::Open;

    void Open(const QString& messageKey, Handler onOpened, Handler onClosed);
    void OpenWithDuration(const QString& messageKey, float seconds, Handler onOpened = {}, Handler onClosed = {});
    void SetMessageTextByKey(const QString& messageKey);
    void Close() override;
    void CloseSelf() { Close(); }

private:
    /// A box that stays for long is waiting for something, and shows that.
    bool isBusy = false;
};
