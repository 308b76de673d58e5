/*
 * Runs the Google sign-in behind a waiting box and turns the auth manager's success or failure
 * into a notice.
 */
#include "menus/settings/SignInDialog.h"

#include "core/cloud/CloudAuthManager.h"

void SignInDialog::Open()
{
    OnDialogClosedHandler = {};
    Dialog::Open();
}

void SignInDialog::OnSignInWithGoogleButtonPressed()
{
    waitFor(u"LOGGING_IN"_s, [this] {
        CloudAuthManager& auth = CloudAuthManager::Instance();
        auth.OnSignInWithIdSucceededHandler = [this] { OnSignInSucceeded(); };
        auth.OnSignInWithIdFailedHandler = [this] { OnSignInFailed(); };
        auth.SignInWithGoogle();
    });
}

void SignInDialog::OnSignInSucceeded()
{
    // The handler is taken out before it runs, so it cannot run for a later sign-in, and one that
    // it sets itself is kept.
    RunHandler(std::exchange(OnSignInWithIdSucceededHandler, {}));
    report(UiText(u"SIGN_IN_SUCCEEDED"_s));
}

void SignInDialog::OnSignInFailed()
{
    QString message = UiText(u"SIGN_IN_FAILED"_s);
    if (CloudAuthManager::Instance().GetSignInError().Code == net::ErrorCode::NotConfigured)
        message += u'\n' + UiText(u"SIGN_IN_NOT_OFFERED"_s);
    report(message);
}
