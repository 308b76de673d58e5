/// Who the player is to the server. Everybody starts as an anonymous user; signing in with an id makes the player's
/// data follow them between devices. Set the handlers, then start a flow: each flow ends in exactly one of them.
#pragma once

#include "core/Enums.h"
#include "engine/Service.h"
#include "engine/scene/SceneObject.h"
#include "net/AccountClient.h"

class BrowserSignIn;

enum class SignOutMode {
    LogOut,
    /// The device goes back to the data it had before signing in.
    DeleteUserAndKeepLocalData,
    /// The account's data becomes the device's own.
    DeleteUserAndKeepCloudData,
};

class CloudAuthManager : public SceneObject, public Service<CloudAuthManager> {
public:
    CloudAuthManager();

    /// Gets a user, asking every five seconds until there is one.
    void Init();

    /// There is a user, anonymous or not.
    bool IsSignedIn() const { return accounts.Current().has_value(); }
    bool IsSignedInWithId() const;
    /// These two are empty without a user. The name and the address come from outside: show them as plain text.
    QString GetUid() const { return login().Uid; }
    QString GetEmail() const { return login().Email; }
    SignInWithIdType GetSignInWithIdType() const;

    /// Continues in the system's browser. Starting again abandons a sign-in that still waits there.
    void SignInWithGoogle() { signInWithId(SignInWithIdType::Google, u"google"_s); }
    /// Why the last sign-in failed. `NotConfigured`: this server offers none.
    const net::Error& GetSignInError() const { return signInError; }

    /// Logging out works offline too. A deletion removes the account's data with it; a refused one changes nothing.
    void SignOut(SignOutMode mode);

    Handler OnSignInWithIdSucceededHandler;
    Handler OnSignInWithIdFailedHandler;
    /// The end of a sign-out. The second also runs when a deletion got no answer.
    Handler OnAnonymousSignInSucceededHandler;
    Handler OnAnonymousSignInFailedHandler;
    /// The server wants a fresh sign-in before it deletes the account.
    Handler OnDeleteUserFailedHandler;
    /// Run once a run, when there first is a user.
    std::vector<Handler> OnSignedInHandlers;

    /// Asks whether the shared My Courses may be withdrawn for a change of account, and runs one of the two.
    std::function<void(Handler onYes, Handler onNo)> ConfirmWithdrawal;

private:
    net::Login login() const { return accounts.Current().value_or(net::Login()); }

    void trySignIn();
    void signInAnonymous(Handler onSucceeded = {}, Handler onFailed = {});

    void signInWithId(SignInWithIdType type, const QString& provider);
    void askBrowser(const net::SignInChallenge& challenge);
    void linkAccountWithCredential(const net::Credential& credential);
    void confirmSyncClearIfNeededAndSignIn(const net::Credential& credential);
    void signInWithCredential(const net::Credential& credential);
    void onSignedInWithIdSucceeded();
    void onSignedInWithIdFailed(const net::Error& error);

    void deleteUser(SignOutMode mode);
    void leaveAccount(SignOutMode mode);
    void leaveLostAccount();
    void finishSignOut(SignOutMode mode);

    net::AccountClient& accounts;
    QPointer<BrowserSignIn> browser;
    bool isSigningIn = false;
    bool hasHadUser = false;
    net::Error signInError;
};
