/*
 * Signs out or deletes the account, each through waitFor and then CloudAuthManager::SignOut with a
 * different mode. Deletion first asks for confirmation and then which data to keep. The outcome
 * comes back through handlers on the shared auth manager, which onOutcome must set before SignOut
 * is called.
 */
#include "menus/settings/SignOutDialog.h"

#include "core/cloud/CloudAuthManager.h"
#include "engine/look/RichText.h"
#include "engine/look/Theme.h"

void SignOutDialog::Open()
{
    // The palette's blue, which reads at 4.5:1 on the card.
    constexpr QColor ADDRESS_COLOR = Theme::blue;
    const CloudAuthManager& auth = CloudAuthManager::Instance();
    const SignInWithIdType type = auth.GetSignInWithIdType();
    const QString providerKey = type == SignInWithIdType::Google ? u"SIGNED_IN_WITH_GOOGLE"_s : QString();
    Set(currentStatusText, UiText(providerKey) + u'\n' + RichText::Colored(auth.GetEmail(), ADDRESS_COLOR));
    OnDialogOpenedHandler = {};
    OnDialogClosedHandler = {};
    Dialog::Open();
}

// Success is told when an anonymous sign-in succeeds, since that is the event the auth manager
// reports here. All three handlers are replaced for each attempt, so none still carries the
// message of an earlier one.
void SignOutDialog::onOutcome(const QString& successKey)
{
    CloudAuthManager& auth = CloudAuthManager::Instance();
    auth.OnAnonymousSignInSucceededHandler = [this, successKey] { report(UiText(successKey)); };
    auth.OnAnonymousSignInFailedHandler = [this] { report(UiText(u"SIGN_OUT_FAILED"_s)); };
    auth.OnDeleteUserFailedHandler = [this] { RequestSignInBeforeDeletionRetry(); };
}

void SignOutDialog::OnSignOutButtonPressed()
{
    waitFor(u"LOGGING_OUT"_s, [this] {
        onOutcome(u"SIGN_OUT_SUCCEEDED"_s);
        CloudAuthManager::Instance().SignOut(SignOutMode::LogOut);
    });
}

void SignOutDialog::OnDeleteAndSignOutButtonPressed()
{
    ConfirmDialogManager::Instance().Ask(
        UiText(u"DELETE_ACCOUNT_CONFIRMATION"_s), [this] { askDeletionMode(); }, ConfirmDialog::Type::Yes_No_Slider);
}

void SignOutDialog::askDeletionMode()
{
    ConfirmDialogManager& confirm = ConfirmDialogManager::Instance();
    confirm.Ask(UiText(u"KEEP_CLOUD_DATA"_s), {});
    // The answer only chooses what stays; the deletion was confirmed before.
    confirm.ConfirmDialog.OnYesSelectedHandler = [this] { keepLocalDataWhenSignOut = false; };
    confirm.ConfirmDialog.OnNoSelectedHandler = [this] { keepLocalDataWhenSignOut = true; };
    // Deletion hangs on the closing of the question and not on one of the answers, so Yes and No
    // both lead to it.
    confirm.ConfirmDialog.OnDialogClosedHandler = [this] { deleteAccount(); };
}

void SignOutDialog::deleteAccount()
{
    waitFor(u"DELETING_ACCOUNT"_s, [this] {
        // Yes to keeping cloud data sets the flag to false, which gives the deletion message and
        // DeleteUserAndKeepCloudData. No sets it to true, which gives the sign-out message and
        // DeleteUserAndKeepLocalData.
        onOutcome(keepLocalDataWhenSignOut ? u"SIGN_OUT_SUCCEEDED"_s : u"ACCOUNT_DELETION_SUCCEEDED"_s);
        CloudAuthManager::Instance().SignOut(keepLocalDataWhenSignOut ? SignOutMode::DeleteUserAndKeepLocalData
                                                                      : SignOutMode::DeleteUserAndKeepCloudData);
    });
}

void SignOutDialog::RequestSignInBeforeDeletionRetry()
{
    // Closing the notice starts an ordinary sign-out, which sets its own outcome handlers. The
    // deletion is not repeated from here; the player has to ask for it again.
    report(UiText(u"REQUEST_SIGN_IN_BEFORE_DELETION"_s), [this] { OnSignOutButtonPressed(); });
}

void SignOutDialog::OnClearSettingDialog()
{
    clearSettingDialog->SetMessageText(UiText(u"SIGN_OUT_DATA_EXPLANATION"_s));
    clearSettingDialog->Open();
}
