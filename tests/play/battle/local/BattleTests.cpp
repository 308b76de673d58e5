// One game on its built-in server, against the computer or a scripted peer.

#include "core/cloud/CloudAuthManager.h"
#include "core/settings/SettingManager.h"
#include "engine/look/Theme.h"
#include "engine/view/Items.h"
#include "menus/home/BattleStarter.h"
#include "net/protocol/LocalLink.h"
#include "play/battle/BattleRoomManager.h"
#include "play/battle/room/RaceRules.h"
#include "play/quiz/QuestionPanel.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/HomeMoves.h"
#include "tests/harness/QuizMoves.h"
#include "tests/harness/ScriptedPeer.h"
#include "tests/harness/servers/ServerProcess.h"

namespace {

// Plays battles from the home screen to the result and back, and checks scores, bookings, emotes
// and the messages shown when a room or server fails. Most tests use visitPeer(), where the peer
// enters first, poses the sentences as the master and keeps up while the test writes. The test
// then steers the peer with Say(), reads what it was told from Heard, and lets game time pass with
// RunFor() or RunUntil(). Tests that start the battle before creating the peer make the game the
// master instead.
const QString KEYWORD = u"sakura"_s;

BattleRoomManager& room()
{
    return BattleRoomManager::Instance();
}

// Runs the game until the text shows or the time is up. Expecting false therefore plays through
// the whole time and checks that the text stays away throughout.
[[nodiscard]] bool comesToSee(const QString& text, float seconds = 10)
{
    return RunUntil([&] { return Sees(text); }, seconds);
}

class BattleTest : public GameTest {
protected:
    void bootShort(const QString& letters = u"山川木"_s)
    {
        // Must come before Boot(), which starts the game with these options.
        UseShortBattles(Options.Config, letters);
        Boot();
    }

    /// Returns when my frame of the first question is open. The peer is the master.
    static std::unique_ptr<ScriptedPeer> visitPeer(const QStringList& sentences)
    {
        // Entering before the game makes the peer the master. The caller has to keep the returned
        // pointer, as the peer takes part only as long as it lives.
        auto peer = std::make_unique<ScriptedPeer>(KEYWORD);
        peer->SayReady();
        peer->KeepUp();
        StartFriendBattle(KEYWORD);
        // The questions are sent once the two have met.
        Find(u"versusCard"_s);
        // Questions are numbered from 1, in the order of the list.
        for (int questionNo = 1; const QString& sentence : sentences)
            peer->SendQuestion(questionNo++, sentence);
        FindOpenFrame();
        return peer;
    }
};

TEST_F(BattleTest, WithNoNetworkTheComputerIsMetPlayedAndMetAgain)
{
    Boot();
    const int coins = SettingManager::Instance().GetNumCoins();
    StartRandomBattle();
    ASSERT_TRUE(comesToSee(u"Looking for an opponent"_s));
    RunFor(4);
    // After four seconds the game is still looking for a person; the computer steps in later.
    EXPECT_FALSE(room().GetIsBdMode());

    int mostInk = 0;
    WriteUntil(
        [&] {
            mostInk = std::max(mostInk, CountOpponentsInk());
            return IsBattleResultOpen();
        },
        0.8f);
    EXPECT_EQ(CurrentQuestionNo(), 10);
    EXPECT_GT(mostInk, 0);
    const int mine = room().Race().GetTotalScore(MY_SIDE);
    const int theirs = room().Race().GetTotalScore(OPPONENTS_SIDE);
    EXPECT_GT(theirs, 0);
    // An assertion, since the verdict, the win, the rate and the coins below all depend on my
    // being ahead.
    ASSERT_GT(mine, theirs);
    EXPECT_EQ(TextOf(u"battleVerdict"_s), u"You win!"_s);
    EXPECT_TRUE(Sees(QString::number(mine)) || comesToSee(QString::number(mine)));

    // Books this battle and goes straight into the next one, without a stop at home.
    FinishBattle(u"replay"_s);
    EXPECT_EQ(MyBattleRecord().WinCount, 1);
    EXPECT_GT(MyBattleRecord().Rate, 1500);
    EXPECT_GT(SettingManager::Instance().GetNumCoins(), coins);
    EXPECT_FALSE(SettingManager::Instance().GetInBattleFlag());

    // Giving up the second battle costs it, at the next start.
    ASSERT_TRUE(comesToSee(u"Question 1"_s, 20));
    FindOpenFrame();
    PressBack();
    Tap(u"confirmYes"_s);
    ASSERT_TRUE(RunUntil(IsBackHome));
    EXPECT_FALSE(room().Matchmaking().IsConnectedToServer());
    // The loss is booked by the next start, so the record is read after it. The earlier win must
    // survive.
    Restart();
    EXPECT_EQ(MyBattleRecord().WinCount, 1);
    EXPECT_EQ(MyBattleRecord().LossCount, 1);
}

TEST_F(BattleTest, TheComputerScoresOnEveryBlankAndEndsTheQuestion)
{
    Options.Config.IsReleaseMode = false;
    // Sets both flags, and like all options before Boot().
    Options.Config.IsPerfectBdMode = Options.Config.IsForceBdMode = true;
    Boot();
    CourseParam course = SentenceCourse({u"[山,やま]と[川,かわ]"_s});
    course.Grade = Grade::OverTwo;
    BattleStarter::Instance().StartOnlineBattle(course);

    ASSERT_TRUE(RunUntil(IsBattleResultOpen, 70));
    // With 60 points for the first letter, 100 cannot be reached unless the second one scores as
    // well.
    EXPECT_GE(room().Race().GetTotalScore(OPPONENTS_SIDE), 100) << "The first letter has 60 of the 120 points";
    EXPECT_EQ(room().Race().GetWinnerOfLastKaku(2), OPPONENTS_SIDE);
}

// Follows two kakus of one letter, the first won by the peer and the second by me. 三 has three
// strokes, so the letter is still open after both.
TEST_F(BattleTest, KakusScoreOnceWhoeverDecidesThem)
{
    bootShort();
    const auto peer = visitPeer({u"[三,さん]"_s});
    const StrokeRace& race = room().Race();
    // The third argument of the latest score call, a portion in thousandths. The peer must have
    // heard at least one such call, as last() needs a list that is not empty.
    const auto lastPortionSent = [&] { return peer->Heard[u"RpcIncrementOpponentsScore"_s].last()[2].toInteger(); };
    // The race's own clock, so that a time sent by the peer means this very moment.
    const auto now = [&] { return RaceRules::ToMilliseconds(race.GetElapsedTime()); };

    // The peer is a second ahead: it is told of its win before I have written, and I get the least.
    peer->Say(u"RpcBroadcastMyKakuAnsTime"_s, {1, 1, now(), true});
    RunFor(1);
    EXPECT_EQ(lastPortionSent(), 1000);
    WriteNextKaku(FindOpenFrame());
    // 300 thousandths of the 33 points for a kaku are 9.9, counted as 9. What is left over is
    // bonus, from 0 to 19.
    const int bonuses = race.GetCurrentKakuScore(MY_SIDE) - 9;
    EXPECT_THAT(bonuses, testing::AllOf(testing::Ge(0), testing::Lt(20)));

    // I am ahead: only the peer can tell, and saying so twice or sending its time later adds nothing.
    WriteNextKaku(FindOpenFrame());
    RunFor(1);
    // My second kaku is written but not decided yet, so its points are not in this number.
    const int before = race.GetCurrentKakuScore(MY_SIDE);
    peer->Say(u"RpcIncrementOpponentsScore"_s, {1, 2, 1000});
    peer->Say(u"RpcIncrementOpponentsScore"_s, {1, 2, 1000});
    peer->Say(u"RpcBroadcastMyKakuAnsTime"_s, {1, 2, now(), true});
    RunFor(0.1f);
    // One full portion of 33, not 66 for the repeated call, and nothing more for the late time.
    EXPECT_EQ(race.GetCurrentKakuScore(MY_SIDE), before + 33);
    EXPECT_EQ(peer->Heard[u"RpcBroadcastMyKakuScore"_s].last(), (QCborArray{1, before + 33}));
    // The peer came second this time, so it gets the small portion.
    EXPECT_EQ(lastPortionSent(), 300);
}

TEST_F(BattleTest, TimeRunsOutOnlyForAQuestionStillBeingWritten)
{
    Options.Config.IsReleaseMode = true;
    Boot();
    const auto peer = visitPeer({u"[一,いち]"_s, u"[二,に]"_s});
    // Stops shortly before the time limit, so that the message would fall within the next three
    // seconds if the clock were not stopped.
    ASSERT_TRUE(RunUntil([] { return room().Race().GetElapsedTime() > 48; }, 60));
    peer->Say(u"RpcTerminateCurrentLetterInputAndStowFrames"_s);
    EXPECT_FALSE(comesToSee(u"Time's up"_s, 3));

    ASSERT_TRUE(RunUntil([] { return CurrentQuestionNo() == 2; }));
    // Nobody writes or ends question 2, so here the same clock has to run out.
    RunFor(49);
    EXPECT_TRUE(comesToSee(u"Time's up"_s, 3));
    ASSERT_TRUE(RunUntil(IsBattleResultOpen));
    // Neither side wrote a kaku, which leaves the scores level.
    EXPECT_EQ(TextOf(u"battleVerdict"_s), u"Draw"_s);
}

TEST_F(BattleTest, AQuestionEndsEvenIfTheWordComesBetweenTwoOfMyLetters)
{
    bootShort();
    const auto peer = visitPeer({u"[一,いち]と[二,に]"_s});
    WriteLetter();
    const LetterFrame* second = QuestionPanel::Instance().Cycle->MyLetterFrames()[1];
    // Waits for the gap in which the first letter is done and the second frame is still on its
    // way, so no frame is taking input when the word comes.
    ASSERT_TRUE(RunUntil([&] { return second->GetFrameState() == FrameState::DEPLOYING; }));
    peer->Say(u"RpcTerminateCurrentLetterInputAndStowFrames"_s);
    EXPECT_TRUE(RunUntil(IsBattleResultOpen, 8));
}

TEST_F(BattleTest, ScoresThatArriveAfterTheResultOpensAreShownAndBooked)
{
    bootShort();
    const auto peer = visitPeer({u"[一,いち]"_s});
    WriteLetter();
    // Ends the question while my only kaku is still undecided, so the result opens without its
    // points.
    peer->Say(u"RpcTerminateCurrentLetterInputAndStowFrames"_s);
    ASSERT_TRUE(RunUntil(IsBattleResultOpen, 8));

    // Only the peer could decide my kaku, and its word and its own score come after the dialog opened.
    peer->Say(u"RpcIncrementOpponentsScore"_s, {1, 1, 1000});
    peer->Say(u"RpcBroadcastMyKakuScore"_s, {1, 40});
    // The verdict has to change in the open dialog, without the player doing anything.
    ASSERT_TRUE(RunUntil([] { return TextOf(u"battleVerdict"_s) == u"You win!"_s; }, 5));
    const int mine = room().Race().GetTotalScore(MY_SIDE);
    EXPECT_GE(mine, 100);
    EXPECT_EQ(room().Race().GetTotalScore(OPPONENTS_SIDE), 40);
    EXPECT_TRUE(Sees(QString::number(mine)) || comesToSee(QString::number(mine), 2));
    EXPECT_TRUE(Sees(u"40"_s));
    FinishBattle();
    // The booking must follow the late scores, not those with which the dialog opened.
    EXPECT_EQ(MyBattleRecord().WinCount, 1);
    EXPECT_EQ(MyBattleRecord().LossCount, 0);
}

TEST_F(BattleTest, EmotesTravelBothWaysAndTheTrayRetractsAfterItsLastUse)
{
    bootShort();
    const auto peer = visitPeer({u"[山,やま]"_s});
    Tap(u"deployEmotes"_s);
    // Each use is followed by 2.5 seconds. The tray is still out about five seconds after the
    // first tap, so the second one must have started its time anew.
    for (int i = 0; i < 2; ++i) {
        Tap(u"emote2"_s);
        EXPECT_TRUE(IsVisible(u"myEmote"_s));
        RunFor(2.5f);
    }
    EXPECT_EQ(peer->Heard[u"RpcAddRemoteEmote"_s], QList<QCborArray>(2, QCborArray{2}));
    EXPECT_TRUE(IsVisible(u"emote2"_s));
    // The opponent's emote must not keep my tray out: a second later, some 3.5 seconds after my
    // last tap, it is gone.
    peer->Say(u"RpcAddRemoteEmote"_s, {1});
    RunFor(1);
    EXPECT_FALSE(IsVisible(u"emote2"_s));
    EXPECT_TRUE(IsVisible(u"opponentsEmote"_s));
}

TEST_F(BattleTest, EmotesFlyClearOfTheSentenceAndBothFrames)
{
    bootShort();
    const auto peer = visitPeer({u"[山,やま]"_s});
    Tap(u"deployEmotes"_s);
    RunFor(0.5f);
    Tap(u"emote0"_s);
    peer->Say(u"RpcAddRemoteEmote"_s, {1});
    // Scene coordinates let items with different parents be compared.
    const auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    QList<QRectF> keepClear;
    // Measured once, before the emotes move, on the understanding that plates and frames stay
    // where they are for the next 1.6 seconds.
    for (const QString& name : {u"plate"_s, u"writingSquare"_s, u"letterSquare"_s})
        for (QQuickItem* item : FindAll(name))
            keepClear << sceneRect(item);
    // With an empty list the loop below would pass without comparing anything.
    ASSERT_GE(keepClear.size(), 3);
    const qreal trayEnd = Items::StageRect(Find(u"emoteTray"_s)).right();
    int seen = 0;
    for (int step = 0; step < 16; ++step) {
        RunFor(0.1f);
        // Mine sets out a margin beside the tray, never over it, and drifts on away from it.
        for (QQuickItem* mine : FindAll(u"myEmote"_s))
            EXPECT_GE(Items::StageRect(*mine).left(), trayEnd + Theme::margin / 2) << "at step " << step;
        for (const QString& name : {u"myEmote"_s, u"opponentsEmote"_s})
            for (QQuickItem* emote : FindAll(name)) {
                // Counts emotes over all steps. Two emotes visible in all 16 steps make 32; more
                // than 10 shows that the checks really ran.
                ++seen;
                for (const QRectF& area : keepClear)
                    EXPECT_FALSE(sceneRect(emote).intersects(area)) << name.toStdString() << " at step " << step;
            }
    }
    EXPECT_GT(seen, 10);
}

TEST_F(BattleTest, AModalDialogCoversTheEmotesAndTheirTray)
{
    bootShort();
    const auto peer = visitPeer({u"[山,やま]"_s});
    Tap(u"deployEmotes"_s);
    RunFor(0.5f);
    // Shows that the tray can be reached without the dialog, so that the later checks are down to
    // the dialog alone.
    EXPECT_TRUE(IsReachable(Find(u"emote2"_s)));
    peer->Say(u"RpcAddRemoteEmote"_s, {1});
    RunFor(0.3f);
    PressBack();
    Find(u"confirmNo"_s);
    RunFor(0.3f);
    // Both items must still be found; they are covered, not removed.
    for (const QString& emote : {u"opponentsEmote"_s, u"deployEmotes"_s})
        EXPECT_FALSE(IsReachable(Find(emote))) << emote.toStdString();
    EXPECT_TRUE(IsReachable(Find(u"confirmNo"_s)));
}

TEST_F(BattleTest, AFriendsOwnSentencesJoinAMyCourseBattle)
{
    Boot();
    // The course brings no sentences of its own. My part is chosen by the kanji 山 below.
    const CourseParam course = SentenceCourse({});
    course.MyCourseParam->CourseType = MyCourseType::ByKanjiSelection;
    course.MyCourseParam->KanjiSelections = {u"山"_s};
    // The game enters first and so is the master, which picks the questions from both courses.
    BattleStarter::Instance().StartOnlineBattle(course, KEYWORD);
    Find(u"cancelFriendBattle"_s);
    ScriptedPeer peer(KEYWORD, u"Mio"_s, course);
    peer.SayReady();
    peer.KeepUp();
    peer.Say(u"RpcSetMyCourseTitle"_s, {u"Rivers"_s});
    // The second sentence has no blank and cannot be asked, yet it is among the two entries
    // announced below.
    for (const QString& sentence : {u"[川,かわ]"_s, u"no blank"_s})
        peer.Say(u"RpcSetSubQuestionEntry"_s, {0, sentence, u""_s, u""_s, u""_s, u""_s, u"DEFAULT"_s});
    // Sent after the entries, with their number.
    peer.Say(u"RpcSetNumSubQuestionEntries"_s, {2});

    FindOpenFrame();
    QStringList asked;
    // The sentence is the third argument of the call, after two numbers.
    for (const QCborArray& entry : peer.Heard[u"RpcSetOnlineQuestionEntry"_s])
        asked += QuestionText::ExtractQuestionKanji(entry[2].toString());
    // Other kanji may turn up as well; what matters is that each player's course gave at least
    // one.
    EXPECT_THAT(asked, testing::IsSupersetOf({u"山"_s, u"川"_s}));
    EXPECT_TRUE(Sees(u"Rivers"_s));
}

TEST_F(BattleTest, LeavingTheGameBeforeTheResultIsBookedCountsAsALoss)
{
    bootShort();
    const auto peer = visitPeer({u"[一,いち]"_s});
    WriteLetter();
    peer->Say(u"RpcTerminateCurrentLetterInputAndStowFrames"_s);
    ASSERT_TRUE(RunUntil(IsBattleResultOpen, 8));

    // Restarts with the result still open, in place of FinishBattle(), so the win or draw is not
    // booked.
    Restart();
    // Applied once more after the start: the deposit must be used up and not cost a second loss.
    SettingManager::Instance().CheckAndApplyLossDeposit();
    EXPECT_EQ(MyBattleRecord().WinCount + MyBattleRecord().LossCount, 1);
    EXPECT_EQ(MyBattleRecord().LossCount, 1);
}

/// The line under the battle's caption when my course has the title `mine` and the friend's `theirs`.
QString subtitleOfBattle(const QString& mine, const QString& theirs)
{
    CourseParam course = SentenceCourse({});
    course.MyCourseParam->CourseType = MyCourseType::ByKanjiSelection;
    course.MyCourseParam->KanjiSelections = {u"山"_s};
    course.MyCourseParam->Title = mine;
    BattleStarter::Instance().StartOnlineBattle(course, KEYWORD);
    Find(u"cancelFriendBattle"_s);
    // This peer leaves when the function returns, which is after the subtitle has been read.
    ScriptedPeer peer(KEYWORD, u"Mio"_s, course);
    peer.SayReady();
    peer.KeepUp();
    peer.Say(u"RpcSetMyCourseTitle"_s, {theirs});
    peer.Say(u"RpcSetSubQuestionEntry"_s, {0, u"[川,かわ]"_s, u""_s, u""_s, u""_s, u""_s, u"DEFAULT"_s});
    peer.Say(u"RpcSetNumSubQuestionEntries"_s, {1});
    FindOpenFrame();
    // Read from the caption item itself, so the exact text is compared and not just found
    // somewhere on the screen.
    return QuestionPanel::Instance().Caption->property("SubTitle").toString();
}

TEST_F(BattleTest, TwoCoursesOfTheSameTitleAreNamedOnce)
{
    Boot();
    EXPECT_EQ(subtitleOfBattle(u"わたしの漢字"_s, u"わたしの漢字"_s), u"わたしの漢字"_s);
}

TEST_F(BattleTest, ATitleThatHoldsAPlusStillNamesBothCourses)
{
    Boot();
    // "Hills" is part of my title but not equal to it. Looking for one title inside the other
    // would wrongly drop the friend's.
    EXPECT_EQ(subtitleOfBattle(u"Rivers + Hills"_s, u"Hills"_s), u"Rivers + Hills + Hills"_s);
}

TEST_F(BattleTest, AFriendIsAwaitedUntilCancelledAndMayComeBack)
{
    bootShort();
    StartFriendBattle(KEYWORD);
    // Longer than it takes to give up on a silent guest below: waiting for a friend has no such
    // limit.
    RunFor(20);
    EXPECT_TRUE(Sees(KEYWORD));
    EXPECT_TRUE(Sees(u"Keyword"_s) && !Sees(u"[Keyword]"_s));
    {
        // The visitor closes the room and leaves at the end of this block. The game has to go on
        // waiting and let the next peer in.
        ScriptedPeer visitor(KEYWORD);
        visitor.SetRoomOpen(false);
        RunFor(0.1f);
    }
    RunFor(0.5f);
    const ScriptedPeer again(KEYWORD);
    Tap(u"cancelFriendBattle"_s);
    ASSERT_TRUE(RunUntil(IsBackHome));
    // The game must have left the room, and not just its screen.
    EXPECT_TRUE(again.OtherPlayers().empty());

    // The keyword is offered again. A silent guest is given up after seven seconds, with nothing booked.
    OpenGrade(Grade::Nine_N4);
    Tap(u"FRIEND_BATTLE"_s);
    // The one keyword used so far fills a single slot.
    EXPECT_FALSE(IsVisible(u"keywordHistory1"_s));
    Tap(u"keywordHistory0"_s);
    Find(u"cancelFriendBattle"_s);
    // Says it is ready but does not keep up, so it gives no answer once the battle should begin.
    // Its course is the grade opened above.
    ScriptedPeer silent(KEYWORD, u""_s, {.Classification = Classification::ByGrade, .Grade = Grade::Nine_N4});
    silent.SayReady();
    EXPECT_TRUE(comesToSee(u"No Name"_s));
    EXPECT_TRUE(comesToSee(u"Your opponent has left"_s));
    EXPECT_TRUE(RunUntil(IsBackHome));
    EXPECT_FALSE(SettingManager::Instance().GetInBattleFlag());
}

TEST_F(BattleTest, AKeywordThatIsTakenOrUnknownIsExplained)
{
    bootShort();
    // Two peers fill the room, so the game comes third.
    const ScriptedPeer one(KEYWORD);
    const ScriptedPeer two(KEYWORD);
    StartFriendBattle(KEYWORD);
    ASSERT_TRUE(comesToSee(u"That keyword is in use"_s));
    // The general message must not follow the one that already gave the reason.
    EXPECT_FALSE(comesToSee(u"Could not enter"_s, 5));
    ASSERT_TRUE(IsBackHome());

    Tap(u"HOME_TAB_MY_COURSES"_s);
    Tap(u"myCourseFriendBattle"_s);
    // Twelve characters, of which the history below holds the first ten. The newest keyword stands
    // first there.
    Fill(u"keywordField"_s, u"0123456789ab"_s);
    Tap(u"confirmYes"_s);
    Tap(u"FRIEND_BATTLE_START"_s);
    ASSERT_TRUE(comesToSee(u"No room has that keyword"_s));
    Tap(u"confirmYes"_s);
    EXPECT_TRUE(RunUntil(IsBackHome));
    EXPECT_THAT(SettingManager::Instance().GetFriendBattleKeywordHistories(),
                testing::ElementsAre(u"0123456789"_s, KEYWORD, u""_s));
}

TEST_F(BattleTest, AConnectionLostWhileWaitingLeadsHome)
{
    bootShort();
    StartFriendBattle(KEYWORD);
    Find(u"cancelFriendBattle"_s);
    // Cuts the game's own connection while it is alone in the room, so there is no opponent whose
    // leaving could explain the end.
    CloudManager::Instance().Rooms().Disconnect();
    EXPECT_TRUE(comesToSee(u"The connection was lost"_s));
    EXPECT_TRUE(RunUntil(IsBackHome));
}

TEST_F(BattleTest, AfterTheServerDiedEveryTryAgainSaysWhy)
{
    // A server process of its own, which can be killed without stopping the game.
    ServerProcess server;
    Options.Server = server.Endpoint();
    bootShort();
    // The peer plays under the game's login.
    ASSERT_TRUE(WaitUntil([] { return CloudAuthManager::Instance().IsSignedIn(); }));
    {
        // The block ends the peer before the tries begin.
        const auto peer = visitPeer({u"[山,やま]"_s, u"[川,かわ]"_s});
        server.Kill();
        ASSERT_TRUE(comesToSee(u"The connection was lost"_s));
        ASSERT_TRUE(RunUntil(IsBackHome));
    }
    // The keyword is tried twice, since a first failure might leave something behind that silences
    // the second. The random battle then takes the other way in.
    const std::pair<const char*, std::function<void()>> tries[] = {
        {"the keyword again",
         [] {
             OpenGrade(Grade::Ten_N5);
             Tap(u"FRIEND_BATTLE"_s);
             Tap(u"keywordHistory0"_s);
         }},
        {"the same keyword once more",
         [] {
             OpenGrade(Grade::Ten_N5);
             Tap(u"FRIEND_BATTLE"_s);
             Tap(u"keywordHistory0"_s);
         }},
        {"a random battle", [] { StartRandomBattle(); }},
    };
    for (const auto& [name, start] : tries) {
        // Names the try in any failure below.
        SCOPED_TRACE(name);
        start();
        EXPECT_TRUE(comesToSee(u"Connecting to the server"_s, 1));
        ASSERT_TRUE(comesToSee(u"Could not reach the server"_s, 15));
        // The waiting message has to give way to the explanation, not stay beside it.
        EXPECT_FALSE(Sees(u"Connecting to the server"_s));
        Tap(u"confirmYes"_s);
        // Each try starts from the home screen, so the next one depends on getting back there.
        ASSERT_TRUE(RunUntil(IsBackHome));
    }
}

TEST_F(BattleTest, AReplayAfterTheServerDiedAtTheResultSaysWhy)
{
    ServerProcess server;
    Options.Server = server.Endpoint();
    bootShort();
    ASSERT_TRUE(WaitUntil([] { return CloudAuthManager::Instance().IsSignedIn(); }));
    const auto peer = visitPeer({u"[一,いち]"_s});
    WriteLetter();
    peer->Say(u"RpcTerminateCurrentLetterInputAndStowFrames"_s);
    ASSERT_TRUE(RunUntil(IsBattleResultOpen, 8));
    // The battle is over by now, so the loss of the server must first be noticed by the replay.
    server.Kill();
    FinishBattle(u"replay"_s);
    EXPECT_TRUE(comesToSee(u"Connecting to the server"_s, 3));
    ASSERT_TRUE(comesToSee(u"Could not reach the server"_s, 15));
    Tap(u"confirmYes"_s);
    EXPECT_TRUE(RunUntil(IsBackHome));
}

TEST_F(BattleTest, WithNoServerTheStartIsGivenUpAndTheHomeScreenWorksAgain)
{
    // The link is closed from the start, so no connection can come about at any point.
    Options.Server = net::Endpoint{u"nowhere"_s, [] { return net::LocalLink::CreateClosed(u"down"_s); }};
    Boot();
    StartRandomBattle();
    // Together the two checks place the message between 12.5 and 14.5 seconds after the start.
    EXPECT_FALSE(comesToSee(u"Could not reach the server"_s, 12.5f));
    EXPECT_TRUE(comesToSee(u"Could not reach the server"_s, 2));
    Tap(u"confirmYes"_s);
    // Opening a grade shows that the home screen takes input again and is not just visible.
    OpenGrade(Grade::Ten_N5);
}

} // namespace
