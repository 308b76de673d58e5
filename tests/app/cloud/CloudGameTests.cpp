/*
 * Runs the whole game against its cloud service, through the harness that boots, restarts and taps
 * it. The tests cover what must outlast a restart, how a question is answered by the back key, and
 * play while a server stays silent.
 */
#include "tests/harness/GameTest.h"

#include "core/cloud/CloudAuthManager.h"
#include "core/cloud/CloudManager.h"
#include "core/settings/SettingManager.h"
#include "tests/harness/QuizMoves.h"
#include "ui/panels/PanelManager.h"

#include <QTcpServer>

namespace {

using CloudGame = GameTest;

TEST_F(CloudGame, TheBuiltInServerRemembersItsPlayerAndCatchesUpOnSharing)
{
    Boot();
    const QString uid = CloudAuthManager::Instance().GetUid();
    EXPECT_FALSE(uid.isEmpty());

    // Leaves course 3 marked as not yet shared, which the next start has to notice and finish
    // within two seconds.
    SettingManager::Instance().SetMyCourseParamUnfinishedSync(3, true);
    Restart();
    EXPECT_EQ(CloudAuthManager::Instance().GetUid(), uid);
    EXPECT_TRUE(Sees(u"Updating your shared courses"_s));
    EXPECT_TRUE(RunUntil([] { return !Sees(u"Updating your shared courses"_s); }, 2));
    EXPECT_FALSE(SettingManager::Instance().GetMyCourseParamUnfinishedSync(3));
}

TEST_F(CloudGame, BackingOutOfTheWithdrawalQuestionMeansNo)
{
    Boot();
    QStringList answers;
    const auto ask = [&] {
        CloudAuthManager::Instance().ConfirmWithdrawal([&] { answers << u"yes"_s; }, [&] { answers << u"no"_s; });
        RunFor(1);
    };
    ask();
    PressBack();
    RunFor(1);
    ask();
    Tap(u"confirmYes"_s);
    RunFor(1);
    // The exact list also shows that neither question was answered twice.
    EXPECT_THAT(answers, testing::ElementsAre(u"no"_s, u"yes"_s));
}

TEST_F(CloudGame, AServerThatNeverAnswersHoldsNothingUp)
{
    // Listens, but nothing here ever replies, so the game's connection stays pending.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    Options.Config.ServerUrl = u"ws://127.0.0.1:%1"_s.arg(silent.serverPort());
    Boot();
    // Still waiting for the server, yet the main panel is already up.
    EXPECT_FALSE(CloudManager::Instance().Client().Wire.IsIdle());
    EXPECT_EQ(PanelManager::Instance().GetActivePanel(), PanelManager::Instance().MainPanel);

    StartCourse(GradeCourse(Grade::Ten_N5, u"一二三山川"_s));
    AnswerAll();
    FinishCourse();
    // One second past the time-out, so the failed sign-in must have been logged by now.
    RunFor(net::Connection::TIME_OUT + 1);
    EXPECT_TRUE(Logged.Has(u"Anonymous sign-in failed"_s));
    const int coins = SettingManager::Instance().GetNumCoins();
    EXPECT_GT(coins, 0);
    Restart();
    EXPECT_EQ(SettingManager::Instance().GetNumCoins(), coins);
}

} // namespace
