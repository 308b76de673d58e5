/// Links the player's anonymous account to an id, so that their data follows them between devices.
#pragma once

#include "engine/Service.h"
#include "menus/settings/AccountDialog.h"

class SignInDialog : public AccountDialog, public Service<SignInDialog> {
    Q_OBJECT
    QML_NAMED_ELEMENT(SignInDialogLogic)
    QML_UNCREATABLE("")

public:
    void Open() override;

    Q_INVOKABLE void OnSignInWithGoogleButtonPressed();

    /// Set by whoever opens the dialog; runs once, after a successful sign-in.
    Handler OnSignInWithIdSucceededHandler;

private:
    void OnSignInSucceeded();
    void OnSignInFailed();
};
