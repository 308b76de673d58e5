/*
 * Plays one account on two device profiles against a test server, and checks which coins, settings
 * and shared files survive sign-in, log-out, deletion, offline play and a change of server.
 * `start` switches to the named profile, and coming back to a name finds what that device had
 * stored. Changes travel while `play` runs frames, so a test that leaves it out has unsent data.
 * The parameterised half repeats four flows with a fault at ever later messages, then reconnects
 * and compares the device with the cloud.
 */
#include "tests/core/cloud/CloudTest.h"

#include <filesystem>

using net::TreeValue;

namespace {

const QString PHONE = u"phone"_s;
const QString TABLET = u"tablet"_s;
const QString AKI = u"aki"_s;
/// Long enough for any retry.
constexpr float RECOVERY_SECONDS = 32;

class Sync : public CloudTest {
protected:
    void startSignedIn(const QString& name, const QString& account, int withCoins)
    {
        start(name);
        // The coins go to the guest, before the sign-in. A new account takes them up, while an
        // account that already has data replaces them, and they come back when the device leaves
        // it, as the 5 coins of the tablet do below.
        settings().AddCoins(withCoins);
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_EQ(signIn(account), "succeeded");
        play(1.3f);
    }
};

TEST_F(Sync, ProgressFollowsTheAccountToAnotherDevice)
{
    start(PHONE);
    const QString uid = auth().GetUid();
    settings().AddCoins(700);
    settings().SetValue(u"LANGUAGE"_s, u"JAPANESE"_s);
    ASSERT_EQ(signIn(AKI), "succeeded");
    // The account was new, so it was attached to the guest's uid instead of bringing one of its
    // own.
    EXPECT_EQ(auth().GetUid(), uid);
    EXPECT_EQ(auth().GetEmail(), u"aki@example.org"_s);
    EXPECT_FALSE(Preferences::Instance().HasKey(u"P_1_COINS"_s));

    start(TABLET);
    settings().AddCoins(5);
    ASSERT_EQ(signIn(AKI), "succeeded");
    // The account's 700 replace the guest's 5; a sum would give 705.
    EXPECT_EQ(coins(), 700);
    EXPECT_EQ(MenuStringManager::Instance().GetMenuLanguage(), Language::Jp);
    settings().PayCoins(200);
    play(1.3f);

    start(PHONE);
    // 700 - 200: the tablet's payment is there without a `play` on the phone.
    EXPECT_EQ(coins(), 500);
    play(1.3f);
    start(PHONE);
    EXPECT_FALSE(CloudDatabaseManager::Instance().HasDownloadDataSyncExecuted()) << "Nothing has changed";

    start(TABLET);
    ASSERT_EQ(signOut(SignOutMode::LogOut), "succeeded");
    // The guest's own 5 coins return under another uid. The frames after that must not carry them
    // into the account, which stays at 500.
    EXPECT_EQ(coins(), 5);
    EXPECT_NE(auth().GetUid(), uid);
    play(1.3f);
    EXPECT_EQ(cloudCoins(AKI), TreeValue(500));
}

TEST_F(Sync, OfflinePlayIsMergedWithWhatAnotherDeviceDidMeanwhile)
{
    startSignedIn(PHONE, AKI, 700);
    settings().GetPlayerPrefBridge().SetInt(u"山_WEAK_SCORE"_s, 3);
    play(1.3f);
    network.Cut();
    start(PHONE);
    settings().AddCoins(50);
    settings().GetPlayerPrefBridge().DeleteKey(u"山_WEAK_SCORE"_s);
    play(2);

    // The server's own endpoint goes round the cut link, so only the phone is offline.
    start(TABLET, server.Endpoint());
    ASSERT_EQ(signIn(AKI), "succeeded");
    settings().SetActivePlayerName(u"あき"_s);
    play(1.3f);

    start(PHONE);
    network.Restore();
    play(RECOVERY_SECONDS);
    EXPECT_TRUE(CloudDatabaseManager::Instance().IsInSync());
    EXPECT_EQ(settings().GetPlayerName(), u"あき"_s);
    start(TABLET);
    // Both sides survive: the phone's 700 + 50 and the name set on the tablet. The key deleted
    // offline must be gone here too, not brought back from the tablet's older copy.
    EXPECT_EQ(coins(), 750);
    EXPECT_FALSE(settings().GetPlayerPrefBridge().HasKey(u"山_WEAK_SCORE"_s));
}

TEST_F(Sync, DecliningInTheBrowserOrAtTheShareQuestionChangesNothing)
{
    startSignedIn(PHONE, AKI, 700);
    start(TABLET);
    const QString uid = auth().GetUid();
    settings().SetIsAgreedToShareLeaderBoardInfo();
    settings().SetBattleRecord(u"PUNS"_s, {.Rate = 1600}, true);
    const auto course = std::make_shared<MyCourseParam>(MyCourseParam{.Id = 1, .KanjiSelections = {u"山"_s}});
    MyCourseParamManager::Instance().AddAndSaveMyCourseParam(course);
    MyCourseParamManager::Instance().SyncMyCourseParam(course);
    // A client with a login of its own shows what the guest's sharing looks like to others.
    TestClient other(server.Endpoint());
    const QCborMap file{{net::key::PATH, u"MyCourses/"_s + CloudStorageManager::GetFilePath(*course)}};
    const QString row = CloudDocumentStoreManager::GetMyLeaderBoardPath();

    auth().ConfirmWithdrawal = [](const Handler&, const Handler& onNo) { onNo(); };
    // The empty account fails before any question; AKI already has data, so joining it means
    // giving up the guest, and there the handler answers no.
    for (const QString& account : {QString(), AKI}) {
        EXPECT_EQ(signIn(account), "failed");
        play(1.3f);
        EXPECT_EQ(auth().GetUid(), uid);
        EXPECT_FALSE(auth().IsSignedInWithId());
        EXPECT_TRUE(other.Ask(net::Operation::FileGet, file));
        EXPECT_TRUE(other.Document(row).contains(u"PlayerName"_s) && other.Document(row).contains(u"PUNS_Rate"_s));
    }

    auth().ConfirmWithdrawal = [](const Handler& onYes, const Handler&) { onYes(); };
    EXPECT_EQ(signIn(AKI), "succeeded");
    // After a yes, the guest's course file and leaderboard row are both withdrawn from the server.
    EXPECT_FALSE(other.Ask(net::Operation::FileGet, file));
    EXPECT_TRUE(other.Document(row).isEmpty());
}

TEST_F(Sync, ADeletionKeepsWhatThePlayerChoseAndARefusalKeepsEverything)
{
    startSignedIn(PHONE, AKI, 700);
    // This second process works on the same database but refuses the deletion that the first one
    // grants further down.
    const ServerProcess strict({u"--fresh-login"_s, u"0"_s}, server.Database());
    // The server's name stays the same and only `Open` changes, so the device keeps its session.
    start(PHONE, net::Endpoint{server.Endpoint().Name, strict.Endpoint().Open});
    EXPECT_EQ(signOut(SignOutMode::DeleteUserAndKeepLocalData), "refused");
    EXPECT_TRUE(auth().IsSignedInWithId());
    EXPECT_EQ(cloudCoins(AKI), TreeValue(700));

    startSignedIn(TABLET, AKI, 5);
    EXPECT_EQ(signOut(SignOutMode::DeleteUserAndKeepLocalData), "succeeded");
    EXPECT_EQ(coins(), 5);
    EXPECT_TRUE(cloudData(AKI).isEmpty());

    start(PHONE);
    EXPECT_TRUE(auth().IsSignedIn() && !auth().IsSignedInWithId());
    EXPECT_EQ(coins(), 700) << "The other device was not asked, so it keeps what it has";
}

TEST_F(Sync, AnotherServerNeverSeesOrOverwritesTheAccount)
{
    const ServerProcess second;
    start(PHONE, second.Endpoint());
    startSignedIn(PHONE, AKI, 700);
    start(PHONE, second.Endpoint());
    play(2);
    // The account belongs to the first server, so here the phone is a guest, though it keeps its
    // 700 coins.
    EXPECT_FALSE(auth().IsSignedInWithId());
    EXPECT_EQ(coins(), 700);
    EXPECT_EQ(signIn(AKI), "failed");
    EXPECT_EQ(auth().GetSignInError().Code, net::ErrorCode::NotConfigured);
}

// The link goes down in all three cases; the two kills come on top of that, which is why `strike`
// and `rise` have no branch for `LinkCut`.
enum class Fault { LinkCut, GameKilled, ServerKilled };

/// Runs a flow again and again, with the fault one message later each time, until the flow outruns it.
class Interrupted : public Sync, public testing::WithParamInterface<Fault> {
protected:
    using Stage = std::function<void(const QString& name)>;

    /// Each round has a device and an account of its own, both called `name`. `check` starts with the network down.
    void sweep(const Stage& prepare, const Stage& flow, const Stage& check)
    {
        int step = 0;
        // The round that ends the loop is the first whose flow needs fewer messages than `step`,
        // so the fault never struck. A failure ends it too, as later rounds would only repeat it.
        for (bool wasHit = true; wasHit && !HasFailure(); ++step) {
            SCOPED_TRACE("at message " + std::to_string(step));
            const QString name = u"player%1"_s.arg(step);
            network.Restore();
            prepare(name);
            network.CutAfter(step, [&] { strike(name); });
            flow(name);
            play(1.3f);
            // This must be read before the `Cut` below, which would make every round look hit.
            wasHit = network.IsCut();
            if (wasHit)
                rise(name);
            network.Cut();
            check(name);
        }
        // The count includes the last, unhit round, so 4 means that faults struck at messages 0, 1
        // and 2. A flow that sends next to nothing would otherwise pass untested.
        EXPECT_GT(step, 3);
    }

    void reconnect()
    {
        network.Restore();
        play(RECOVERY_SECONDS);
    }

private:
    void strike(const QString& name)
    {
        if (GetParam() == Fault::ServerKilled)
            server.Kill();
        // What is on the disk at this instant, in the middle of whatever the game is doing, is all that a kill leaves.
        if (GetParam() == Fault::GameKilled)
            std::filesystem::copy(profile(name).toStdString(), profile(u"remains"_s).toStdString(),
                                  std::filesystem::copy_options::recursive);
    }

    void rise(const QString& name)
    {
        if (GetParam() == Fault::ServerKilled)
            server.Restart();
        if (GetParam() == Fault::GameKilled) {
            // The game ends before its directory goes, so whatever it writes on its way out is
            // thrown away with it. The new start then finds only the copy, with the link still
            // down.
            device.reset();
            ASSERT_TRUE(QDir(profile(name)).removeRecursively() && QDir().rename(profile(u"remains"_s), profile(name)));
            start(name);
        }
    }
};

// Looked up by position, so the order must match the `Values` below.
const std::array FAULT_NAMES{"LinkCut", "GameKilled", "ServerKilled"};
INSTANTIATE_TEST_SUITE_P(, Interrupted, testing::Values(Fault::LinkCut, Fault::GameKilled, Fault::ServerKilled),
                         [](const auto& info) { return FAULT_NAMES.at(info.index); });

TEST_P(Interrupted, FirstUpload)
{
    const auto prepare = [&](const QString& name) {
        start(name);
        settings().AddCoins(700);
        play(0.1f);
    };
    // The flow's result is ignored, since it may fail or succeed depending on the step. Either way
    // 700 + 50 must arrive exactly once.
    sweep(prepare, signIn, [&](const QString& name) {
        EXPECT_EQ(coins(), 700);
        settings().AddCoins(50);
        reconnect();
        if (!auth().IsSignedInWithId()) {
            EXPECT_EQ(signIn(name), "succeeded");
        }
        EXPECT_EQ(coins(), 750);
        EXPECT_EQ(cloudCoins(name), TreeValue(750));
    });
}

TEST_P(Interrupted, Download)
{
    const auto prepare = [&](const QString& name) {
        TestClient owner(server.Endpoint());
        owner.SignInAs(*issuer, name);
        ASSERT_TRUE(owner.Write({{u"P_1_COINS"_s, 700}, {u"sync/date"_s, u"not a date"_s}}));
        start(name);
        settings().AddCoins(5);
        play(0.1f);
    };
    sweep(prepare, signIn, [&](const QString& name) {
        const bool hasJoined = auth().IsSignedInWithId();
        // There is no state in between: the device has the account's 700 or still the guest's 5.
        EXPECT_EQ(coins(), hasJoined ? 700 : 5);
        settings().AddCoins(1);
        reconnect();
        if (!hasJoined) {
            EXPECT_EQ(signIn(name), "succeeded");
        }
        // If joined, the offline coin counts for the account: 700 + 1. If not, it went to the
        // guest, 5 + 1, and the later sign-in leaves the account at 700.
        EXPECT_EQ(cloudCoins(name), TreeValue(hasJoined ? 701 : 700));
        signOut(SignOutMode::LogOut);
        EXPECT_EQ(coins(), hasJoined ? 5 : 6);
    });
}

TEST_P(Interrupted, LogOut)
{
    QString token;
    const auto prepare = [&](const QString& name) {
        startSignedIn(name, name, 700);
        // Copied now, because after the log-out the client no longer has this account as its
        // current one.
        token = CloudManager::Instance().Client().Accounts.Current()->Token;
        settings().AddCoins(50); // No frame follows, so this is still unsent.
    };
    const auto logOut = [](const QString&) { signOut(SignOutMode::LogOut); };
    sweep(prepare, logOut, [&](const QString& name) {
        EXPECT_FALSE(auth().IsSignedInWithId());
        EXPECT_EQ(coins(), 0);
        reconnect();
        EXPECT_TRUE(auth().IsSignedIn() && auth().GetEmail().isEmpty());
        // The 50 coins unsent at the log-out still reach the account, although the device has
        // already left it.
        EXPECT_EQ(cloudCoins(name), TreeValue(750));
        // Without a login of its own, this client has only the old token to show, which the server
        // must no longer accept.
        TestClient thief(server.Endpoint(), TestClient::Start::WithoutLogin);
        thief.Wire.SetToken(token);
        EXPECT_FALSE(thief.Ask(net::Operation::Me));
    });
}

TEST_P(Interrupted, Deletion)
{
    const auto prepare = [&](const QString& name) { startSignedIn(name, name, 700); };
    const auto deleteUser = [](const QString&) { signOut(SignOutMode::DeleteUserAndKeepCloudData); };
    sweep(prepare, deleteUser, [&](const QString& name) {
        settings().AddCoins(50);
        reconnect();
        EXPECT_EQ(coins(), 750);
        EXPECT_TRUE(auth().IsSignedIn());
        // Either the deletion got through and the account has no coins, or the device is still
        // signed in and its 700 + 50 are uploaded.
        EXPECT_EQ(cloudCoins(name), auth().IsSignedInWithId() ? TreeValue(750) : TreeValue());
    });
}

} // namespace
