#include "core/MenuStringManager.h"
#include "core/cloud/CloudAuthManager.h"
#include "tests/harness/HomeMoves.h"
#include "tests/harness/servers/IssuerProcess.h"
#include "tests/harness/servers/Rivals.h"
#include "tests/harness/servers/ServerProcess.h"
#include "tests/screens/ScreenTour.h"

TEST_F(ScreenTour, Settings)
{
    const IssuerProcess issuer;
    const ServerProcess server(issuer.ServerArguments());
    Options.Config.ServerUrl = server.Url();
    Boot();
    ASSERT_TRUE(WaitUntil([] { return CloudAuthManager::Instance().IsSignedIn(); }));
    Tap(u"HOME_SETTINGS"_s);
    Shoot(u"settings"_s);
    Tap(u"SETTINGS_ACCOUNT"_s);
    Shoot(u"settings-sign-in"_s);
    Tap(u"SIGN_IN_WITH_GOOGLE"_s);
    Shoot(u"settings-signing-in"_s, 0.25f);
    ASSERT_TRUE(WaitUntil([] { return IsVisible(u"confirmYes"_s); }));
    Tap(u"confirmYes"_s);
    Tap(u"SETTINGS_ACCOUNT"_s);
    Shoot(u"settings-account"_s);
    Tap(u"close"_s);

    Tap(u"ROOM_REGION"_s);
    Shoot(u"settings-choices"_s);
    PressBack();
    Tap(u"SETTINGS_CREDITS"_s);
    Shoot(u"settings-credits"_s);
    PressBack();
    Tap(u"SETTINGS_CLEAR_RECORDS"_s);
    Shoot(u"settings-clear-records"_s);
    PressBack();
    // Dragged to its end, the list shows its last rows whole, above its margin.
    const QQuickItem& rows = Find(u"settingRows"_s);
    const QPointF middle = CenterOf(u"settingRows"_s);
    for (int drag = 0; drag < 6 && !rows.property("atYEnd").toBool(); ++drag) {
        Drag(middle + QPointF(0, 250), middle - QPointF(0, 250));
        RunFor(1);
    }
    EXPECT_TRUE(rows.property("atYEnd").toBool());
    EXPECT_TRUE(IsReachable(Find(u"SETTINGS_CLEAR_RECORDS"_s)));
    Shoot(u"settings-end"_s);
}

TEST_F(ScreenTour, LeaderBoard)
{
    const ServerProcess server;
    Options.Config.ServerUrl = server.Url();
    Prepare = UseSchoolGrades;
    Boot();
    ASSERT_TRUE(WaitUntil([] { return CloudAuthManager::Instance().IsSignedIn(); }));
    ListRivals(server.Endpoint(), {.Classification = Classification::ByGrade},
               {u"Mio"_s, u"れん"_s, u"かんじマスター王"_s, u"Sora"_s, u"ゆうと"_s},
               Calendar::Instance().Now().addMonths(-1));
    OpenGrade(Grade::Ten_N5);
    Tap(u"CATEGORY_BATTLE_RANKING"_s);
    Tap(u"agreement"_s);
    Shoot(u"leaderboard-consent"_s);
    Tap(u"confirmYes"_s);
    ASSERT_TRUE(WaitUntil([] { return Sees(UiText(u"LEADER_BOARD_NO_DATA"_s)); }));
    Shoot(u"leaderboard-empty"_s);
    Tap(u"LEADER_BOARD_SEASON"_s);
    ASSERT_TRUE(WaitUntil([] { return IsVisible(u"leaderBoardRow"_s); }));
    Shoot(u"leaderboard"_s);
}
