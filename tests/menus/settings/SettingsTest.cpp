/*
 * Checks that choices on the settings screen are stored, and that accounts and leader boards work
 * against a server. Tests that need more than the built-in server start a real one as a process of
 * its own and put its address into Options before Boot. Its replies come in their own time, so
 * these tests wait for a condition with WaitUntil before they go on. Most steps are taps on named
 * items, and the results are read from the screen, the settings or the server's database.
 */
#include "core/MenuStringManager.h"
#include "core/cloud/CloudAuthManager.h"
#include "core/cloud/CloudDocumentStoreManager.h"
#include "engine/Calendar.h"
#include "engine/storage/Preferences.h"
#include "menus/settings/SignInDialog.h"
#include "server/storage/Database.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/HomeMoves.h"
#include "tests/harness/QuizMoves.h"
#include "tests/harness/servers/IssuerProcess.h"
#include "tests/harness/servers/Rivals.h"
#include "tests/harness/servers/ServerProcess.h"

namespace {

SettingManager& settings()
{
    return SettingManager::Instance();
}

// Expects the question with the slider to be opening. The knob is dragged 800 to the right, to its
// end, before the confirmation is tapped.
void slideAndConfirm()
{
    RunFor(0.5f);
    Drag(CenterOf(u"unlockSliderKnob"_s), CenterOf(u"unlockSliderKnob"_s) + QPointF(800, 0));
    Tap(u"confirmYes"_s);
}

// Waits for the notice and closes it, so the next tap reaches the panel beneath. A failed ASSERT
// leaves this helper alone; the calling test goes on.
void expectNotice(const QString& key)
{
    ASSERT_TRUE(WaitUntil([&] { return Sees(UiText(key)); })) << key.toStdString();
    Tap(u"confirmYes"_s);
    RunFor(0.3f);
}

using Settings = GameTest;

TEST_F(Settings, AChoiceIsStoredAndShownAtOnce)
{
    Boot();
    Tap(u"HOME_SETTINGS"_s);
    Tap(u"LANGUAGE"_s);
    Tap(u"日本語"_s);
    Tap(u"ROOM_REGION"_s);
    Tap(u"choice6"_s);
    Restart();
    Tap(u"HOME_SETTINGS"_s);
    // The row shows the Japanese word for Europe, so both the language and the region have
    // outlived the restart.
    EXPECT_TRUE(TextOf(u"ROOM_REGION"_s).contains(u"ヨーロッパ"));
}

TEST_F(Settings, ANameIsCutToEightAndTheSixthBadOneLocksIt)
{
    Boot();
    Tap(u"HOME_SETTINGS"_s);
    // Ten characters go in, the message names the limit of 8, and the last two are dropped.
    Fill(u"playerName"_s, u"あいうえおかきくけこ"_s);
    EXPECT_TRUE(TextOf(u"confirmMessage"_s).contains(u'8'));
    Tap(u"confirmYes"_s);
    EXPECT_EQ(TextOf(u"playerName"_s), u"あいうえおかきく"_s);

    // Each refused name turns into "No Name". Attempts 1 to 5 leave the name open to editing, and
    // the sixth locks it.
    for (int attempt = 1; attempt <= 6; ++attempt) {
        Fill(u"playerName"_s, u"shit"_s);
        EXPECT_EQ(TextOf(u"playerName"_s), u"No Name"_s);
        EXPECT_EQ(settings().GetPlayerNameEditLocked(), attempt == 6);
    }
}

TEST_F(Settings, RecordsAreClearedOnlyOnYes)
{
    Prepare = [] { settings().SetKanjiWeakScore(u"山"_s, false, 0); };
    Boot();
    Tap(u"HOME_SETTINGS"_s);
    Tap(u"SETTINGS_CLEAR_RECORDS"_s);
    PressBack();
    Tap(u"SETTINGS_CLEAR_RECORDS"_s);
    // Going back has cleared nothing, and neither has opening the question a second time.
    EXPECT_TRUE(settings().IsKanjiWeakScoreSet(u"山"_s, false));
    slideAndConfirm();
    expectNotice(u"CLEAR_RECORDS_FINISHED"_s);
    EXPECT_FALSE(settings().IsKanjiWeakScoreSet(u"山"_s, false));
}

TEST_F(Settings, TheBuiltInServerSaysThatItOffersNoSignIn)
{
    Boot();
    Tap(u"HOME_SETTINGS"_s);
    Tap(u"SETTINGS_ACCOUNT"_s);
    Tap(u"SIGN_IN_WITH_GOOGLE"_s);
    expectNotice(u"SIGN_IN_NOT_OFFERED"_s);
}

TEST_F(Settings, SigningInOutAndDeletingCarryTheCoinsAsChosen)
{
    // The issuer starts first because the server's arguments come from it, and being declared
    // first it is also the last to end.
    const IssuerProcess issuer;
    const ServerProcess server(issuer.ServerArguments());
    Options.Config.ServerUrl = server.Url();
    Prepare = [] { settings().AddCoins(700); };
    Boot();
    // This is the sign-in without an id that the game makes by itself; the account row still
    // counts it as not signed in.
    ASSERT_TRUE(WaitUntil([] { return CloudAuthManager::Instance().IsSignedIn(); }));
    bool ranStaleHandler = false;
    // Left over from before: signing in through the dialog must not run it.
    SignInDialog::Instance().OnSignInWithIdSucceededHandler = [&] { ranStaleHandler = true; };
    // Ends with the account dialog open, ready for the button that signs out or deletes. On the
    // second call the 700 coins can come only from the account, since signing out had left 0.
    const auto signIn = [] {
        Tap(u"SETTINGS_ACCOUNT"_s);
        Tap(u"SIGN_IN_WITH_GOOGLE"_s);
        expectNotice(u"SIGN_IN_SUCCEEDED"_s);
        EXPECT_TRUE(Sees(u"aki@example.org"_s));
        EXPECT_EQ(settings().GetNumCoins(), 700);
        Tap(u"SETTINGS_ACCOUNT"_s);
    };

    Tap(u"HOME_SETTINGS"_s);
    // The account row says in words that there is none.
    EXPECT_TRUE(Sees(UiText(u"ACCOUNT_NOT_SIGNED_IN"_s)));
    signIn();
    Tap(u"SIGN_OUT_BUTTON"_s);
    expectNotice(u"SIGN_OUT_SUCCEEDED"_s);
    EXPECT_EQ(settings().GetNumCoins(), 0);
    EXPECT_TRUE(Sees(UiText(u"ACCOUNT_NOT_SIGNED_IN"_s)));

    signIn();
    Tap(u"DELETE_ACCOUNT_BUTTON"_s);
    slideAndConfirm();
    RunFor(1);
    PressBack(); // no answer to "keep the progress?" keeps it
    expectNotice(u"ACCOUNT_DELETION_SUCCEEDED"_s);
    EXPECT_FALSE(CloudAuthManager::Instance().IsSignedInWithId());
    EXPECT_EQ(settings().GetNumCoins(), 700);
    EXPECT_FALSE(ranStaleHandler);
}

using LeaderBoard = GameTest;

TEST_F(LeaderBoard, ListsAPlayerWhoAgreesAndKeepsEachAnswerWithItsPeriod)
{
    const ServerProcess server;
    Options.Config.ServerUrl = server.Url();
    Prepare = [] {
        UseSchoolGrades();
        settings().SetActivePlayerName(u"Haru"_s);
        settings().SetNumWroteKanji(Grade::Ten_N5, 885);
    };
    Boot();
    ASSERT_TRUE(WaitUntil([] { return CloudAuthManager::Instance().IsSignedIn(); }));
    // Dated a month back, so the rivals are missing from this month's board and appear on the
    // season's.
    ListRivals(server.Endpoint(), {.Classification = Classification::ByGrade}, {u"Mio"_s, u"<b>Ren"_s, u"Sora"_s},
               Calendar::Instance().Now().addMonths(-1));

    OpenGrade(Grade::Ten_N5);
    Tap(u"CATEGORY_TRAINING_RANKING"_s);
    // The question says it is one of joining, not of sharing.
    EXPECT_TRUE(Sees(UiText(u"UI_RANKINGS_TERMS_TITLE"_s)));
    EXPECT_FALSE(Sees(UiText(u"UI_TERMS_TITLE"_s)));
    Tap(u"agreement"_s);
    Tap(u"confirmYes"_s);
    ASSERT_TRUE(WaitUntil([] { return IsVisible(u"myLeaderBoardRow"_s); }));
    EXPECT_FALSE(IsVisible(u"leaderBoardRow"_s));

    // The season's answer arrives after the switch back to the month.
    RunFor(0.5f);
    // A quick change there and back: the late answer for the season must not fill the month's
    // list, which stays without rivals for the 0.3 seconds watched.
    Tap(u"LEADER_BOARD_SEASON"_s);
    Tap(u"LEADER_BOARD_MONTH"_s);
    EXPECT_FALSE(WaitUntil([] { return IsVisible(u"leaderBoardRow"_s); }, 0.3f));
    Tap(u"LEADER_BOARD_SEASON"_s);
    // The name is shown with its tag as typed, not read as markup.
    ASSERT_TRUE(WaitUntil([] { return Sees(u"<b>Ren"_s); }));
    EXPECT_EQ(TextOf(u"myRanking"_s), u"You are no. 3!"_s);

    Tap(u"close"_s);
    Tap(u"CATEGORY_BATTLE_RANKING"_s);
    Tap(u"LEADER_BOARD_SEASON"_s);
    ASSERT_TRUE(WaitUntil([] { return Sees(u"1900"_s); }));
    EXPECT_EQ(TextOf(u"myLeaderBoardRow"_s), u"more_vert ... Haru 1500"_s);
    EXPECT_EQ(TextOf(u"myRanking"_s), u""_s);
}

TEST_F(LeaderBoard, ATrainingReachesTheBoardAndEveryStartIsCounted)
{
    const ServerProcess server;
    Options.Config.ServerUrl = server.Url();
    Prepare = [] {
        UseSchoolGrades();
        settings().SetNumWroteKanji(Grade::Ten_N5, 885);
        settings().SetIsAgreedToShareLeaderBoardInfo();
    };
    Boot();
    ASSERT_TRUE(WaitUntil([] { return CloudAuthManager::Instance().IsSignedIn(); }));
    EXPECT_TRUE(WaitUntil([] { return Preferences::Instance().HasKey(u"PLAY_LOG_ON"_s); }));

    const CourseParam course = GradeCourse(Grade::Ten_N5, u"一"_s);
    StartCourse(course);
    AnswerAll();
    FinishCourse();
    CloudDocumentStoreManager& documents = CloudDocumentStoreManager::Instance();
    // Shared with the handler, which stays in the singleton after this test; its own copy of the
    // pointer keeps the value alive for a late answer.
    const auto listed = std::make_shared<std::optional<int>>();
    documents.OnLeaderBoardEntriesAcquired = [listed](const auto& entries, bool) {
        *listed = entries.value().value(0).NumWroteKanji;
    };
    const QDateTime now = Calendar::Instance().Now();
    documents.GetTopLeaderBoardEntries(course, LeaderBoardRecordType::Training, false, now.addDays(-1), now.addDays(1));
    ASSERT_TRUE(WaitUntil([&] { return listed->has_value(); }));
    // 885 letters from before and the one just written.
    EXPECT_EQ(*listed, 886);

    // Shortens the training to one question.
    ParamTable::NumTrainingQuestionsDefault = 1;
    OpenGenre(Genre::CoolKanjiLetters);
    Tap(u"TRAINING"_s);
    RunFor(1);
    AnswerAll();
    FinishCourse(u"replay"_s);
    const auto count = [&](const QString& event) {
        // Opens the database anew at each poll, to see the rows that the server has added
        // meanwhile. The local variable server does not hide the namespace, as a name before :: is
        // looked up only among namespaces and types.
        return std::ranges::count_if(server::Database(server.Database()).Run("SELECT name FROM events"),
                                     [&](const auto& row) { return row[0].toString().endsWith(event); });
    };
    // The question panel comes up for the first course, for the training and for its replay.
    // Events arrive late, hence the wait.
    EXPECT_TRUE(WaitUntil([&] { return count(u"single_play"_s) == 2 && count(u"]QuestionPanel"_s) == 3; }));
    EXPECT_EQ(count(u"game_start"_s), 1);
}

} // namespace
