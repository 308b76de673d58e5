// The other player of a battle may be any program at all.

#include "core/settings/SettingManager.h"
#include "play/battle/BattleRoomManager.h"
#include "play/quiz/QuestionPanel.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/ScriptedPeer.h"

namespace {

// Plays friend battles in which the other player sends wrong types, wild values or calls that are
// not its turn to make, and checks that the game still gets home with its scores and questions
// intact. Two tests let Heckler fire at random while survive() writes the battle through; the
// other two send a few chosen calls and check the exact state left behind. Both sides meet under
// this keyword, and whoever enters first is the master, so the order of creating the peer and
// starting the battle decides the roles.
const QString KEYWORD = u"sakura"_s;

/// Written out here, not taken from the game, so that they also pin the names on the wire.
/// Arguments: int, float, bool, text, vector.
const std::pair<const char*, std::string_view> CALLS[] = {
    {"RpcBroadcastImReadyToStartBattle", "iiii"},
    {"RpcBroadcastPenType", "t"},
    {"RpcBroadcastPaperType", "t"},
    {"RpcBroadcastImReadyToStartNextQuestion", "i"},
    {"RpcStartNextQuestion", ""},
    {"RpcIncrementOpponentsScore", "iii"},
    {"RpcBroadcastMyFrameWidth", "f"},
    {"RpcBroadcastMyAvatarPartEntries", "t"},
    {"RpcBroadcastMyAvatarPartColors", "t"},
    {"RpcShowOpponentsCorrectCircle", ""},
    {"RpcExecuteOnOpponentKakuWonHandler", "i"},
    {"RpcBroadcastMyKakuScore", "ii"},
    {"RpcTerminateCurrentLetterInputAndStowFrames", ""},
    {"RpcStowSubFrame", ""},
    {"RpcBroadcastMyKakuAnsTime", "iiib"},
    {"RpcBroadcastBdKakuAnsTime", "iiib"},
    {"RpcSetOnlineQuestionEntry", "iitttttt"},
    {"RpcSetSubQuestionEntry", "itttttt"},
    {"RpcSetMyCourseTitle", "t"},
    {"RpcSetNumSubQuestionEntries", "i"},
    {"RpcAddRemoteEmote", "i"},
    {"RpcAddRemoteDrawnPath", "b"},
    {"RpcDuplicateLastRemoteDrawnPath", ""},
    {"RpcAddRemotePoint", "vvfb"},
    {"RpcAddRemoteHaneParticle", ""},
    {"RpcResetRemoteLastDrawnPath", ""},
    {"RpcClearAllRemoteDrawnPath", ""},
    {"RpcAddRemoteStrokeTraceParticle", "ffv"},
    {"RpcSetRemoteStrokeTraceParticleSizeAndPosition", "fv"},
    {"RpcShowRemoteDrawnPathTracer", "if"},
    {"RpcShowRemoteLineSegment", "ii"},
    {"RpcAddRemoteKakuGroupEnergyBall", "t"},
    {"RpcAddRemoteAlignedFrame", "vf"},
};
// survive() compares this count with a set of names, so a row that repeats a name would make that
// check fail.
static_assert(std::size(CALLS) == 33);

/// Sends calls at random: most well-typed with values at and beyond the edges, the rest malformed.
class Heckler : public SceneObject {
public:
    // The peer is held by reference and must outlive the heckler. The seed fixes the row of random
    // choices.
    Heckler(ScriptedPeer& peer, std::uint32_t seed) : peer(peer), random(seed) {}

    // Names sent at least once, well-formed or not.
    QSet<QString> Sent;

private:
    void Update(float /*seconds*/) override
    {
        // A call that is held back below still uses up one of the five.
        for (int count = 0; count < 5; ++count) {
            const auto [name, types] = random.Pick(CALLS);
            // These two end a letter: let it last long enough to be drawn on.
            if ((std::string_view(name).find("Stow") != std::string_view::npos) && !random.Chance(6))
                continue;
            // One argument for each letter: "vvfb" gives two pairs of numbers, a number and a
            // bool. Now and then a letter is swapped for another, where 'x' stands for a value
            // that fits none of the types.
            QCborArray arguments;
            for (const char type : types)
                arguments.append(valueOf(random.Chance(6) ? random.Pick(std::string_view("ifbtvx")) : type));
            // Spoils the number of arguments, by one too many or one too few. An empty list can
            // only grow, so removeLast() is not called on it.
            if (random.Chance(4))
                random.Chance(50) || arguments.isEmpty() ? arguments.append(1) : arguments.removeLast();
            peer.Call(QLatin1String(name), arguments, static_cast<net::Delivery>(random.Range(0, 4)));
            Sent.insert(QLatin1String(name));
        }
    }

    // Draws a value for one type letter. A vector is built from two 'f' draws, so either half may
    // be infinite or not a number.
    QCborValue valueOf(char type)
    {
        using Limits = std::numeric_limits<double>;
        switch (type) {
        case 'i':
            // Nine of the fifteen values lie from 0 to 4, so that many calls name something
            // plausible and get past the first checks. The last one does not fit in 32 bits.
            return random.Pick(
                std::to_array<qint64>({0, 1, 1, 1, 2, 2, 3, 3, 4, -1, 30, 1000, INT_MAX, INT_MIN, 1LL << 40}));
        case 'f':
            // 1e-40 is below the smallest normal float and 1e300 is beyond the largest, so both
            // change if narrowed from double.
            return random.Pick(std::to_array({0.0, 0.0, 0.3, 0.5, 1.0, 1.0, 2.5, -1.0, -3.0, 1e-40, 999999.0, 1e300,
                                              Limits::infinity(), Limits::quiet_NaN()}));
        case 'b': return random.Chance(50);
        case 'v': return QCborArray{valueOf('f'), valueOf('f')};
        case 't': return random.Pick(texts);
        default: return QCborMap{{1, QCborArray{QCborValue()}}};
        }
    }

    // Well-formed lists and sentences, then broken ones: a number too big for 32 bits, unclosed
    // brackets, paths in place of a letter, markup, a lone surrogate and very long texts.
    const QStringList texts{u""_s,
                            u"1,2"_s,
                            u"1,2,3"_s,
                            u"3,3,-1,99999999999,x"_s,
                            u",,,"_s,
                            u"RAW"_s,
                            u"PRACTICE"_s,
                            u"[山,やま]"_s,
                            u"[山,PH][川,][山,やま]<ar22>"_s,
                            u"[../../etc/passwd,x]"_s,
                            u"[/,x][,]"_s,
                            u"[山,"_s,
                            u"<br><br><br><br>[山,やま]"_s,
                            u"[山,やま]"_s.repeated(200),
                            u"<img src='http://localhost/x'>"_s,
                            u"Face:Nope,Hair:%1"_s,
                            QString(QChar(0xD800)),
                            QString(5000, u'字')};
    ScriptedPeer& peer;
    RandomSource random;
};

class HostilePeerTest : public GameTest {
protected:
    HostilePeerTest()
    {
        // The options have to be set before Boot() starts the game with them.
        UseShortBattles(Options.Config, u"山川木林"_s);
        Boot();
    }

    /// The peer comes second, and so is the guest.
    std::unique_ptr<ScriptedPeer> hostBattle()
    {
        StartFriendBattle(KEYWORD);
        // Once the cancel button is there the game holds the room. A peer created earlier might
        // get in first and be the master.
        Find(u"cancelFriendBattle"_s);
        return std::make_unique<ScriptedPeer>(KEYWORD, u"<b>a very long name</b>"_s);
    }

    // Plays one battle to its end under fire. The heckler starts a second before the peer says it
    // is ready, so calls also arrive before the first question, and it goes on until this method
    // returns.
    void survive(ScriptedPeer& peer, std::uint32_t seed)
    {
        const Heckler heckler(peer, seed);
        RunFor(1);
        peer.SayReady();
        peer.KeepUp();
        int mostInk = 0;
        WriteUntil([&] {
            // The peak is kept, since calls such as RpcClearAllRemoteDrawnPath may wipe the ink
            // before the end.
            mostInk = std::max(mostInk, CountOpponentsInk());
            Render();
            // The message counts as an end only after a question has begun, as it may also show
            // before the first one.
            return IsBattleResultOpen() || (CurrentQuestionNo() > 0 && IsVisible(u"preBattleMessage"_s)) ||
                   IsBackHome();
        });
        EXPECT_GT(mostInk, 0) << "The calls must get far enough to do harm";
        // Needs a battle long enough for the seed to reach each name; another seed or shorter
        // battles may miss one.
        EXPECT_EQ(heckler.Sent.size(), std::ssize(CALLS));
        if (IsBattleResultOpen())
            FinishBattle();
        EXPECT_TRUE(RunUntil(IsBackHome));
    }

    // Static, so that lambdas without a capture can use it.
    static BattleRoomManager& room() { return BattleRoomManager::Instance(); }
};

TEST_F(HostilePeerTest, AGuestsNonsenseDoesNotStopTheBattle)
{
    // The temporary peer lives until survive() returns and is gone before the checks below.
    survive(*hostBattle(), 1);
    // Either side may win, but the battle must be booked exactly once.
    EXPECT_EQ(MyBattleRecord().WinCount + MyBattleRecord().LossCount, 1);
    EXPECT_TRUE(Logged.Has(u"Dropped an out-of-range kaku time from the other device"_s));
}

TEST_F(HostilePeerTest, AMastersNonsenseEndsAtHome)
{
    // Created before the game enters, so this peer is the master.
    ScriptedPeer peer(KEYWORD);
    peer.SayReady();
    StartFriendBattle(KEYWORD);
    Find(u"versusCard"_s);
    // Proper questions go first, so that there is a real battle to disturb.
    for (int questionNo = 1; questionNo <= 4; ++questionNo)
        peer.SendQuestion(questionNo, u"[山,やま]と[川,かわ]"_s);
    peer.KeepUp();
    FindOpenFrame();
    survive(peer, 2);
}

TEST_F(HostilePeerTest, AGuestCannotActAsTheMasterOrTheComputer)
{
    const auto peer = hostBattle();
    peer->SetRoomProperties({{u"HBS"_s, true}});
    // The first rate must stand: 1600 is expected below, not 9000.
    peer->SayReady(1600);
    peer->SayReady(9000);
    peer->SendQuestion(1, u"[雨,あめ]"_s);
    ASSERT_TRUE(RunUntil([] { return room().Questions().IsMyselfReadyToStartQuestion(1); }));
    EXPECT_EQ(room().Questions().GetNumOnlineQuestions(), 0);
    EXPECT_FALSE(room().Matchmaking().HasBattleStarted());
    EXPECT_EQ(room().GetOpponent().Record.Rate, 1600);
    // The tags of the peer's name must show as plain characters.
    EXPECT_TRUE(Sees(u"<b>a ver"_s));

    peer->SayReadyFor(1);
    const LetterFrame& frame = FindOpenFrame();
    WriteNextKaku(frame);
    // None of these may score: a time for the computer, a portion of 50.0, and a portion for the
    // second kaku when just one is written.
    peer->Say(u"RpcBroadcastBdKakuAnsTime"_s, {1, 1, 9.0, true});
    peer->Say(u"RpcIncrementOpponentsScore"_s, {1, 1, 50.0});
    peer->Say(u"RpcIncrementOpponentsScore"_s, {1, 2, 1.0});
    // Read before the game runs on, so that a gain from the calls above would show as a
    // difference.
    const int before = room().Race().GetCurrentKakuScore(MY_SIDE);
    RunFor(0.1f);
    EXPECT_EQ(room().Race().GetCurrentKakuScore(MY_SIDE), before);

    WriteLetter();
    ASSERT_TRUE(RunUntil([] { return room().Questions().IsMyselfReadyToStartQuestion(2); }));
    // Starting a question is up to the master, so the guest's word must leave the number at 1.
    peer->Say(u"RpcStartNextQuestion"_s);
    RunFor(1);
    EXPECT_EQ(CurrentQuestionNo(), 1);
}

TEST_F(HostilePeerTest, AMasterCanPoseOnlyWhatCanBeWrittenAndOnlyInTurn)
{
    ScriptedPeer peer(KEYWORD);
    peer.SayReady();
    StartFriendBattle(KEYWORD);
    // Before this a start might be ignored merely because the game was not ready, and the test
    // would prove nothing.
    ASSERT_TRUE(RunUntil([] { return room().Questions().IsMyselfReadyToStartQuestion(1); }));
    // No blank, a path, a bare slash, and a good blank beside a bad one, which must spoil the
    // whole sentence.
    for (const QString& sentence : {u"ただの文"_s, u"[../山,やま]"_s, u"[/,x]"_s, u"[山,やま][あ,あ]"_s}) {
        peer.SendQuestion(1, sentence);
        peer.Say(u"RpcStartNextQuestion"_s);
    }
    RunFor(1);
    EXPECT_EQ(CurrentQuestionNo(), 0);

    // Number 1 must still be free after the refused sentences.
    peer.SendQuestion(1, u"[雨,あめ]"_s);
    peer.SendQuestion(2, u"[山,やま]"_s);
    peer.Say(u"RpcStartNextQuestion"_s);
    // The second start comes while question 1 is unanswered and must not skip to 山.
    peer.Say(u"RpcStartNextQuestion"_s);
    EXPECT_EQ(FindOpenFrame().GetLetter(), u"雨"_s);
    EXPECT_EQ(CurrentQuestionNo(), 1);
}

} // namespace
