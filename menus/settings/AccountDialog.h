/// What signing in and signing out share: the dialog gives way to a box while the server works, and the outcome is
/// told in a notice, after which every screen shows the account now in use.
#pragma once

#include "core/MenuStringManager.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/dialogs/MessageBoxDialog.h"

class AccountDialog : public Dialog {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Dialog::Dialog;

protected:
    /// `request` starts once the box is up. An outcome that comes after the box has given up is still told.
    void waitFor(const QString& messageKey, Handler request)
    {
        constexpr float LONGEST_WAIT = 20;
        Close();
        messageBox->OpenWithDuration(messageKey, LONGEST_WAIT, std::move(request));
    }

    void report(const QString& message, Handler onClosed = {})
    {
        messageBox->Close();
        // An answer can be quicker than the closing of a question that led to it.
        Repeat(u"report"_s, 0, [message, onClosed = std::move(onClosed)] {
            ConfirmDialogManager& confirm = ConfirmDialogManager::Instance();
            if (confirm.ConfirmDialog.IsActive())
                return true;
            confirm.OpenConfirmDialogWithMessage(message, onClosed);
            return false;
        });
        MenuStringManager::Instance().UpdateAllMenuStrings();
    }

private:
    MessageBoxDialog* messageBox = new MessageBoxDialog(this);
};
