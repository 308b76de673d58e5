/*
 * Keeps the game supplied with a user: it signs in anonymously, repeating until that works, and
 * falls back to a new anonymous user after a sign-out, a deletion or a lost login. Signing in with
 * an id goes through a challenge, the browser and an attempt to link; if the id conflicts, it
 * signs in with the credential instead. `JoinAccount` then accepts or refuses, and failures on
 * this path end in `onSignedInWithIdFailed`. Two stored preferences, whose data the device holds
 * and how a sign-out was meant to end, let the next start finish what was interrupted.
 */
#include "core/cloud/CloudAuthManager.h"

#include "core/MenuStringManager.h"
#include "core/cloud/CloudDatabaseManager.h"
#include "core/cloud/CloudDocumentStoreManager.h"
#include "core/cloud/CloudManager.h"
#include "core/mycourse/MyCourseParamManager.h"
#include "core/settings/SettingManager.h"
#include "engine/Log.h"
#include "engine/storage/Preferences.h"
#include "net/protocol/Addresses.h"
#include "platform/BrowserSignIn.h"

using net::ErrorCode;
using net::Login;
using net::Result;

namespace {

constexpr float SIGN_IN_INTERVAL = 5;
constexpr float BROWSER_TIME_OUT = 300;
// The names under which `Invoke`, `CancelInvoke` and `IsInvoking` refer to the same pending call.
const QString TRY_SIGN_IN = u"trySignIn"_s;
const QString GIVE_UP_ON_BROWSER = u"giveUpOnBrowser"_s;

/// Whose data the device's copy is. The player may start the game against another server.
const QString MIRRORED_USER_KEY = u"MIRRORED_USER"_s;
/// A sign-out that has begun, so that it ends as the player chose even if the game dies halfway.
const QString SIGN_OUT_MODE_KEY = u"SIGN_OUT_MODE"_s;

} // namespace

CloudAuthManager::CloudAuthManager() : accounts(CloudManager::Instance().Client().Accounts)
{
    connect(&accounts, &net::AccountClient::loginLost, this, [this] {
        Log::Warning(u"The server no longer knows this device's login."_s);
        // Comes before the new sign-in, so that the account's data is put away before another user
        // takes over.
        leaveLostAccount();
        trySignIn();
    });
}

void CloudAuthManager::Init()
{
    // The current user is also the fallback value, so a device without the key counts as matching;
    // only a different stored id means that the data is someone else's.
    if (!IsSignedIn() || Preferences::Instance().GetString(MIRRORED_USER_KEY, GetUid()) != GetUid())
        leaveLostAccount();
    if (IsSignedIn()) {
        accounts.Refresh([](const Result<Login>& user) {
            // An answer for this user proves that an earlier unanswered deletion did not happen,
            // so its stored mode is void. After a failure the mode must stay, since
            // `leaveLostAccount` may still need it.
            if (user)
                Preferences::Instance().DeleteKey(SIGN_OUT_MODE_KEY);
        });
    }
    trySignIn();
}

bool CloudAuthManager::IsSignedInWithId() const
{
    return SettingManager::Instance().GetIsSignedInWithId();
}

SignInWithIdType CloudAuthManager::GetSignInWithIdType() const
{
    return SettingManager::Instance().GetSignedInWithIdType();
}

// Serves as the first attempt, as the timed repeat and as the step that takes up a user once there
// is one. Cancelling first ensures that at most one repeat is pending.
void CloudAuthManager::trySignIn()
{
    CancelInvoke(TRY_SIGN_IN);
    if (!IsSignedIn()) {
        signInAnonymous();
        return;
    }
    // This block runs once per run of the game, however often the user changes later. The handler
    // list is emptied before the loop, so a handler may add to it without disturbing the
    // iteration.
    if (!std::exchange(hasHadUser, true)) {
        SettingManager::Instance().CheckAndApplyLossDeposit();
        for (const Handler& handler : std::exchange(OnSignedInHandlers, {}))
            RunHandler(handler);
    }
    if (SettingManager::Instance().GetPlayerPrefBridge().IsUsingCloud())
        CloudDatabaseManager::Instance().StartUserDataSync();
}

void CloudAuthManager::signInAnonymous(Handler onSucceeded, Handler onFailed)
{
    SettingManager::Instance().SetSignedInWithIdType(SignInWithIdType::None);
    // The repeat is set before the request goes out, so it also covers a request that is never
    // answered. It passes no handlers on: the caller's two hear of this attempt only.
    Invoke(TRY_SIGN_IN, SIGN_IN_INTERVAL, [this] { trySignIn(); });
    accounts.SignInAnonymously(
        [this, onSucceeded = std::move(onSucceeded), onFailed = std::move(onFailed)](const Result<Login>& user) {
            if (user)
                Log::Info(u"User signed in anonymously successfully: %1 (%2)"_s.arg(user->Name, user->Uid));
            else
                Log::Error(u"Anonymous sign-in failed: "_s + user.Failure().Text);
            CloudDocumentStoreManager::Instance().UploadAllLeaderBoardInfo();
            CloudDocumentStoreManager::UploadAllKakuCommentInfo();
            // A repeat still pending means that nobody has taken up the new user yet. `trySignIn`
            // does so now and cancels the repeat, so a second late answer finds nothing to do.
            if (IsSignedIn() && IsInvoking(TRY_SIGN_IN))
                trySignIn();
            RunHandler(user ? onSucceeded : onFailed);
        });
}

void CloudAuthManager::signInWithId(SignInWithIdType type, const QString& provider)
{
    if (isSigningIn && !browser)
        return; // The earlier one is past the browser, and about to report to the same handlers.
    // A player who abandoned the page may start again. The waiting browser goes together with its
    // time-out, so only the new attempt can report.
    delete browser;
    CancelInvoke(GIVE_UP_ON_BROWSER);
    isSigningIn = true;
    SettingManager::Instance().SetSignedInWithIdType(type);
    accounts.GetChallenge(provider, [this](const Result<net::SignInChallenge>& challenge) {
        // The user is checked when the challenge arrives, because it may have changed since the
        // request. The issuer is checked before the browser is opened for it.
        if (!challenge)
            onSignedInWithIdFailed(challenge.Failure());
        else if (!IsSignedIn() || IsSignedInWithId())
            onSignedInWithIdFailed({ErrorCode::Denied, u"There is no anonymous user to sign in"_s});
        else if (!net::IsConfidential(challenge->Issuer))
            onSignedInWithIdFailed({ErrorCode::NotConfigured, u"The issuer's address is not https"_s});
        else
            askBrowser(*challenge);
    });
}

void CloudAuthManager::askBrowser(const net::SignInChallenge& challenge)
{
    // The token, the failure and the time-out all pass through here. Disconnecting keeps a second
    // signal from reporting again, and `deleteLater` is needed because this can run inside a
    // signal of the browser itself. With `browser` null while `isSigningIn` holds, `signInWithId`
    // turns new attempts away.
    const auto closeBrowser = [this] {
        CancelInvoke(GIVE_UP_ON_BROWSER);
        browser->disconnect(this);
        std::exchange(browser, nullptr)->deleteLater();
    };
    // The closures are captured by value, as they run long after `askBrowser` has returned.
    const auto fail = [this, closeBrowser](const QString& reason) {
        closeBrowser();
        onSignedInWithIdFailed({ErrorCode::InvalidIdentity, u"Failed to receive IDToken: "_s + reason});
    };
    browser = new BrowserSignIn({.Issuer = challenge.Issuer,
                                 .ClientId = challenge.ClientId,
                                 .ClientSecret = challenge.ClientSecret,
                                 .Nonce = challenge.Nonce,
                                 .ClosingMessage = UiText(u"SIGN_IN_RETURN_TO_GAME"_s)},
                                this);
    connect(browser, &BrowserSignIn::failed, this, fail);
    connect(browser, &BrowserSignIn::idTokenReceived, this, [this, closeBrowser, challenge](const QString& idToken) {
        closeBrowser();
        linkAccountWithCredential({challenge, idToken});
    });
    Invoke(GIVE_UP_ON_BROWSER, BROWSER_TIME_OUT, [fail] { fail(u"the browser did not answer"_s); });
}

void CloudAuthManager::linkAccountWithCredential(const net::Credential& credential)
{
    // The board must not list the player twice, as this user and as the account's.
    CloudDocumentStoreManager::Instance().DeleteAllUploadedLeaderBoardInfo();
    // Linking is tried first because it keeps the present user and adds the id to it. A conflict
    // is not the end: the path goes on by signing in with the same credential. The leaderboard
    // entries deleted above are uploaded again at the end, whether the sign-in succeeds or fails.
    accounts.LinkIdentity(credential, [this, credential](const Result<Login>& user) {
        if (user) {
            Log::Info(u"Linked the id to user "_s + user->Uid);
            onSignedInWithIdSucceeded();
        } else if (user.FailedWith(ErrorCode::Conflict)) {
            Log::Info(u"The id was not linked: "_s + user.Failure().Text);
            confirmSyncClearIfNeededAndSignIn(credential);
        } else {
            onSignedInWithIdFailed(user.Failure());
        }
    });
}

void CloudAuthManager::confirmSyncClearIfNeededAndSignIn(const net::Credential& credential)
{
    // A shared file's path holds the user's id, so it can be withdrawn only before the user changes.
    const auto stashAndSignIn = [this, credential] {
        MyCourseParamManager::Instance().StashAndUnsyncAllMyCourseParams(
            [this, credential](const QString&) { signInWithCredential(credential); });
    };
    // With nothing shared, or no `ConfirmWithdrawal` set, it goes on without asking. A refusal is
    // treated as a failed sign-in, before any course has been stashed.
    if (!MyCourseParamManager::Instance().IsAnyMyCourseSyncToCloud() || !ConfirmWithdrawal)
        stashAndSignIn();
    else
        ConfirmWithdrawal(stashAndSignIn, [this] {
            onSignedInWithIdFailed({ErrorCode::Conflict, u"The player keeps the shared courses"_s});
        });
}

void CloudAuthManager::signInWithCredential(const net::Credential& credential)
{
    accounts.SignIn(credential, [this](const Result<Login>& user) {
        if (!user) {
            onSignedInWithIdFailed(user.Failure());
            return;
        }
        Log::Info(u"Signed in as user "_s + user->Uid);
        onSignedInWithIdSucceeded();
    });
}

// Reached after linking as well as after signing in, but the login is final only once
// `JoinAccount` accepts it.
void CloudAuthManager::onSignedInWithIdSucceeded()
{
    CloudDatabaseManager::Instance().JoinAccount({
        .OnAccepted =
            [this] {
                accounts.KeepTrial();
                Preferences::Instance().SetString(MIRRORED_USER_KEY, GetUid());
                // Set only on acceptance: until then `leaveLostAccount` returns at once, so a
                // login lost midway does not put the anonymous player's data away.
                SettingManager::Instance().SetIsSignedInWithId(true);
            },
        .OnFinished =
            [this] {
                // Cleared before the handler runs, so that the handler may start another sign-in.
                isSigningIn = false;
                RunHandler(OnSignInWithIdSucceededHandler);
                CloudDocumentStoreManager::Instance().UploadAllLeaderBoardInfo();
                CloudDocumentStoreManager::UploadAllKakuCommentInfo();
            },
        .OnFailed = [this](const net::Error& error) { onSignedInWithIdFailed(error); },
    });
}

void CloudAuthManager::onSignedInWithIdFailed(const net::Error& error)
{
    Log::Warning(u"Sign-in failed: "_s + error.Text);
    isSigningIn = false;
    // Stored before the handler runs, so that the handler can find the reason.
    signInError = error;
    // The trial login must be dropped before the stashed courses are shared again, because the
    // path of a shared file contains the user's id.
    accounts.AbandonTrial();
    MyCourseParamManager::Instance().SyncStashedMyCourseParams();
    CloudDocumentStoreManager::Instance().UploadAllLeaderBoardInfo();
    RunHandler(OnSignInWithIdFailedHandler);
}

void CloudAuthManager::SignOut(SignOutMode mode)
{
    // Written to disk before the server is asked, since a deletion can take effect without its
    // answer ever reaching the game.
    Preferences::Instance().SetInt(SIGN_OUT_MODE_KEY, static_cast<int>(mode));
    Preferences::Instance().Save();
    if (mode != SignOutMode::LogOut) {
        deleteUser(mode);
        return;
    }
    // Logging out waits for no answer. The last requests, the unsent writes and the removal of the
    // leaderboard entry, are prepared here because `finishSignOut` clears the dirty flag.
    accounts.SignOut({CloudDatabaseManager::Instance().PrepareUnsentWrites(),
                      net::DocumentClient::PrepareDelete(CloudDocumentStoreManager::GetMyLeaderBoardPath())});
    finishSignOut(mode);
}

void CloudAuthManager::deleteUser(SignOutMode mode)
{
    accounts.DeleteUser([this, mode](const Result<net::Done>& done) {
        // A login that is unknown by now is one whose earlier deletion went through unanswered.
        if (done || done.FailedWith(ErrorCode::Unauthenticated)) {
            Log::Info(u"User deleted successfully."_s);
            accounts.SignOut();
            finishSignOut(mode);
            return;
        }
        Log::Error(u"User deletion failed: "_s + done.Failure().Text);
        // The stored mode is deliberately left in place on this branch.
        if (done.Failure().IsTransient()) {
            // It may have gone through. If so the next request finds out, and the stored mode decides what stays.
            RunHandler(OnAnonymousSignInFailedHandler);
            return;
        }
        // The server has definitely refused, so the user lives on. A leftover mode would decide
        // the fate of the data if the login were lost much later.
        Preferences::Instance().DeleteKey(SIGN_OUT_MODE_KEY);
        RunHandler(OnDeleteUserFailedHandler);
    });
}

void CloudAuthManager::finishSignOut(SignOutMode mode)
{
    // The account's data is put away before the next anonymous user is requested.
    leaveAccount(mode);
    signInAnonymous(OnAnonymousSignInSucceededHandler, OnAnonymousSignInFailedHandler);
}

void CloudAuthManager::leaveLostAccount()
{
    // Without an id there is no account to leave, so an anonymous player's data stays as it is
    // when the login is lost.
    if (!IsSignedInWithId())
        return;
    // Unless the player chose otherwise, what they have been playing with stays on the device.
    constexpr int KEEP = static_cast<int>(SignOutMode::DeleteUserAndKeepCloudData);
    leaveAccount(static_cast<SignOutMode>(Preferences::Instance().GetInt(SIGN_OUT_MODE_KEY, KEEP)));
}

void CloudAuthManager::leaveAccount(SignOutMode mode)
{
    SettingManager& settings = SettingManager::Instance();
    // Must precede the next migration, which discards the cache that this one copies from. In the
    // other modes the cache goes to the trash uncopied.
    if (mode == SignOutMode::DeleteUserAndKeepCloudData)
        settings.MigrateSettings(MigrateType::LocalCacheToLocal);
    settings.MigrateSettings(MigrateType::LocalCacheToTrash);
    settings.SetIsSignedInWithId(false);
    // Changes still unsent belong to the user being left, and must not be sent as the next one's.
    CloudDatabaseManager::Instance().ClearLocalDirtyFlag();

    Preferences& device = Preferences::Instance();
    device.DeleteKey(MIRRORED_USER_KEY);
    // Forgotten only after the data has been moved, so that the player's choice is still on the
    // device if the game dies before that.
    device.DeleteKey(SIGN_OUT_MODE_KEY);
    device.Save();
    MenuStringManager::Instance().UpdateAllMenuStrings();
}
