/// The row that shows which account the player is signed in with, and leads to signing in or out.
#pragma once

#include "core/MenuStringManager.h"
#include "core/cloud/CloudAuthManager.h"
#include "menus/settings/SignInDialog.h"
#include "menus/settings/SignOutDialog.h"
#include "ui/selection/SettingElement.h"

// Each use asks CloudAuthManager anew, so the row keeps no copy of the account that could fall
// behind it.
class LinkAccountButton : public SettingElement {
    Q_OBJECT
    QML_NAMED_ELEMENT(LinkAccountButtonLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString CurrentStatusText READ CurrentStatusText NOTIFY changed)

public:
    using SettingElement::SettingElement;

    static QString CurrentStatusText()
    {
        const CloudAuthManager& auth = CloudAuthManager::Instance();
        return auth.IsSignedInWithId() ? auth.GetEmail() : UiText(u"ACCOUNT_NOT_SIGNED_IN"_s);
    }

    Q_INVOKABLE void OpenSignInOrOutDialog()
    {
        // The sign-in dialog is one shared instance. A handler left by another opener that was
        // never followed by a sign-in would otherwise run after a sign-in begun from this row.
        SignInDialog::Instance().OnSignInWithIdSucceededHandler = {};
        if (CloudAuthManager::Instance().IsSignedInWithId())
            signOutDialog->Open();
        else
            SignInDialog::Instance().Open();
    }

private:
    // A child of this row, unlike the shared sign-in dialog.
    SignOutDialog* signOutDialog = new SignOutDialog(this);
};
