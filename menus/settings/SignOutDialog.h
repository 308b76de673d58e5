/// Shows the account in use, and signs out of it or deletes it.
#pragma once

#include "menus/settings/AccountDialog.h"
#include "ui/dialogs/HintDialog.h"

class SignOutDialog : public AccountDialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(SignOutDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString CurrentStatusText MEMBER currentStatusText NOTIFY changed)

public:
    using AccountDialog::AccountDialog;

    void Open() override;

    Q_INVOKABLE void OnSignOutButtonPressed();
    Q_INVOKABLE void OnDeleteAndSignOutButtonPressed();
    /// Explains what each of the two does to the player's data.
    Q_INVOKABLE void OnClearSettingDialog();

private:
    void askDeletionMode();
    void deleteAccount();
    void onOutcome(const QString& successKey);
    void RequestSignInBeforeDeletionRetry();

    HintDialog* clearSettingDialog = new HintDialog(this);
    QString currentStatusText;
    bool keepLocalDataWhenSignOut = false;
};
