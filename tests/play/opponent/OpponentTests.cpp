/// The computer player with no window: who it is, and how it fares against the real judge.

#include "handwriting/pen/StrokeLogManager.h"
#include "play/battle/room/RaceRules.h"
#include "play/opponent/writing/BdWriter.h"
#include "tests/core/store/StoreTest.h"

namespace {

// The judge's frame for all letters here. The writer gets it only through the drawer and the judge
// it is bound to.
constexpr float FRAME_WIDTH = 17;
constexpr Vec2 FRAME_CENTER{0, -1};
/// Virtual seconds after which a letter counts as hanging.
constexpr float PATIENCE = 1200;

// What one letter's run produced. Seconds doubles as the running clock, which the referee reads
// during the run.
struct Written {
    bool IsFinished = false;
    float Seconds = 0;
    int Kakus = 0;
    int Misses = 0;
    int Wipes = 0;
    /// In the stroke race against the rival, without bonuses.
    int Lead = 0;
};

/// A person who thinks and then writes evenly, without a miss. By default they never start.
struct Rival {
    // The stroke the rival is busy with, counted from 1. With a start of 1 and 0.4 seconds a
    // stroke, at 1.9 seconds it is 1 + int(2.25) = 3. Before the start it stays 1, and it has no
    // upper limit of its own.
    int KakuNoAt(float seconds) const { return 1 + static_cast<int>(std::max(0.0f, seconds - Start) / SecondsPerKaku); }
    // When that stroke is complete: stroke 3 of the same rival ends at 1 + 3 * 0.4 = 2.2 seconds.
    float TimeOf(int kakuNo) const { return Start + SecondsPerKaku * static_cast<float>(kakuNo); }

    float Start = PATIENCE;
    float SecondsPerKaku = 1;
};

// Stands in for all four listeners of the drawer but acts only on answered strokes. It keeps
// references, so the rival and the result must outlive it.
class Referee : public InkListener, public HintListener, public BonusListener, public WritingListener {
public:
    Referee(const Rival& rival, Written& written) : rival(rival), written(written) {}

private:
    void OnKakuAnswered(const KakuAnswer& answer) override
    {
        // Each stroke number scores once. After a wipe the writer may answer stroke 1 again, and
        // that repeat must not move the lead or use up a share.
        if (answer.KakuNo <= numScored)
            return;
        const int share = RaceRules::Shares(1, written.Kakus)[numScored++];
        const int rivalsTime = RaceRules::ToMilliseconds(rival.TimeOf(answer.KakuNo));
        const int time = RaceRules::ToMilliseconds(written.Seconds);
        // Both sides are judged on the same share with the times swapped, and the rival always
        // counts as clean. A lead below zero means the rival earned more.
        written.Lead += RaceRules::KakuScore(share, RaceRules::Portion(time, rivalsTime), answer.IsKakuClean) -
                        RaceRules::KakuScore(share, RaceRules::Portion(rivalsTime, time), true);
    }

    const Rival& rival;
    Written& written;
    int numScored = 0;
};

// Runs one letter from start to finish without a window. The drawer and the judge are local, so
// the writer is bound anew on each call and may be used again for the next letter.
Written write(BdWriter& writer, const QString& kanji, const Rival& rival = {}, Difficulty level = DIFFICULTY_MEDIUM)
{
    Written written{.Kakus = KanjiKakuManager::Instance().GetKakuCount(kanji)};
    Referee referee(rival, written);
    LetterPathChecker judge(FRAME_CENTER, FRAME_WIDTH);
    PathDrawer drawer(judge, {referee, referee, referee, referee}, {.Level = level}, {true, true});
    drawer.SetLetter(kanji);
    // Closes the loop: the drawer finds the miss, and the writer has to hear of it to react.
    drawer.OnMissDetectedHandler = [&writer] { writer.OnMissDetected(); };
    writer.Bind({&drawer, &judge, [](Vec2 /*position*/) { return true; }});
    writer.SetCorrectLetter(kanji);
    writer.DecideOnProbing();

    // The clock moves on after the tick, so strokes answered within a tick carry the time at which
    // that frame began.
    for (; !writer.IsFinished() && written.Seconds < PATIENCE; written.Seconds += FRAME_SECONDS) {
        const bool wasWriting = !writer.HasHandFree();
        // The rival's count is capped at the letter's own: a rival already at 9 counts as 7 for a
        // letter of 7 strokes.
        writer.Tick(FRAME_SECONDS, std::min(written.Kakus, rival.KakuNoAt(written.Seconds)));
        // A wipe is seen from outside: the hand was busy before the tick and is free after it,
        // though the letter is not finished.
        written.Wipes += wasWriting && writer.HasHandFree() && !writer.IsFinished();
    }
    // Asks the drawer and not the writer, so a writer that gives up or runs out of time does not
    // pass as finished.
    written.IsFinished = drawer.IsLetterDrawn();
    written.Misses = drawer.GetNumMisses();
    return written;
}

class Opponent : public StoreTest {
protected:
    static BdIdentity At(int rate, const CourseParam& course = GradeCourse(Grade::Ten_N5))
    {
        return BdIdentity::Create(course, BdRole::Opponent, {ParamTable::NO_NAME, u"n"_s}, {.Rate = rate});
    }
    // Default traits with only the speed set, so a test can spoil one trait at a time.
    static BdIdentity Flawless()
    {
        BdIdentity bd;
        bd.Personality.Speed = 2;
        return bd;
    }

    BdnManager names;
    StrokeLogManager strokes;
};

TEST_F(Opponent, FinishesEveryKanjiAndGrowsStrongerWithItsRate)
{
    constexpr Rival FLUENT{.Start = 1, .SecondsPerKaku = 0.4f};
    std::map<int, float> secondsPerKaku;
    std::map<int, float> missesPerLetter;
    std::map<int, float> shareBeaten;
    for (const int rate : {1300, 1500, 1800}) {
        Written total;
        float letters = 0;
        float longest = 0;
        for (int grade = 0; grade < static_cast<int>(Grade::OverTwo); ++grade) {
            for (const QChar kanji : KanjiGradeManager::Instance().GetAllLettersInGrade(static_cast<Grade>(grade))) {
                // A new identity for each letter averages over many personalities of the same rate
                // instead of measuring a single one.
                const BdIdentity bd = At(rate, GradeCourse(static_cast<Grade>(grade)));
                BdWriter writer(bd);
                const Written written = write(writer, kanji, FLUENT);
                EXPECT_TRUE(written.IsFinished) << QString(kanji).toStdString() << " at " << rate;
                ++letters;
                total.Seconds += written.Seconds;
                total.Kakus += written.Kakus;
                total.Misses += written.Misses;
                longest = std::max(longest, written.Seconds);
                // Adds 1 for a lost letter. A draw, with a lead of exactly 0, does not count as
                // beaten.
                shareBeaten[rate] += written.Lead < 0;
            }
        }
        EXPECT_GE(letters, 2000);
        // Divided by strokes, not letters, so that letters with many strokes do not distort the
        // speed.
        secondsPerKaku[rate] = total.Seconds / static_cast<float>(total.Kakus);
        missesPerLetter[rate] = static_cast<float>(total.Misses) / letters;
        shareBeaten[rate] /= letters;
        std::printf("rate %d: %.2f s a stroke, %.2f misses a letter, longest letter %.0f s, beaten in %.0f%%\n", rate,
                    secondsPerKaku[rate], missesPerLetter[rate], longest, 100 * shareBeaten[rate]);
    }
    // Both averages must fall strictly from each rate to the next higher one.
    for (const auto* weakness : {&secondsPerKaku, &missesPerLetter}) {
        EXPECT_GT(weakness->at(1300), weakness->at(1500));
        EXPECT_GT(weakness->at(1500), weakness->at(1800));
    }
    // The fluent rival wins most letters against rate 1500 but fewer than half against 1800. For
    // 1300 the share is only printed.
    EXPECT_GT(shareBeaten[1500], 0.5f);
    EXPECT_LT(shareBeaten[1800], 0.5f);
}

TEST_F(Opponent, FinishesUnderTheStrictestJudgeWithNobodyToCopyFrom)
{
    const QString letters = KanjiGradeManager::Instance().GetAllLetters();
    // Every seventh letter is enough of a sample here. The default rival never gets past stroke 1,
    // so there is nothing to copy.
    for (int i = 0; i < letters.size(); i += 7) {
        const BdIdentity bd = At(1500);
        BdWriter writer(bd);
        EXPECT_TRUE(write(writer, letters[i], {}, DIFFICULTY_HARD).IsFinished) << letters.mid(i, 1).toStdString();
    }
}

TEST_F(Opponent, WipesAWrongKanjiAndThenWritesTheRightOne)
{
    BdIdentity bd = Flawless();
    BdWriter writer(bd);
    EXPECT_EQ(write(writer, u"校"_s).Misses, 0);

    // The writer already exists at this point, so the expectations below hold only if it reads the
    // identity itself and not a copy taken earlier.
    bd.Personality.CorrectLetterRatio = 0;
    for (const QChar kanji : u"校森語駅"_s) {
        const Written written = write(writer, kanji);
        EXPECT_TRUE(written.IsFinished);
        // Exactly one wipe: the wrong letter is cleared once, and the next attempt is carried
        // through to the end.
        EXPECT_EQ(written.Wipes, 1);
        EXPECT_GE(written.Misses, 2);
    }
}

TEST_F(Opponent, MuddlesTheOrderOfAnUnknownLetterUntilTheRivalShowsIt)
{
    BdIdentity bd = Flawless();
    bd.Personality.UnknownLetterRatio = 100;
    BdWriter writer(bd);
    EXPECT_GT(write(writer, u"機"_s).Misses, 3);
    // This rival starts at once and needs 0.01 seconds a stroke, so it has shown the whole letter
    // within the first second.
    EXPECT_EQ(write(writer, u"機"_s, {0, 0.01f}).Misses, 0);
    // This letter has just three strokes, so even an unknown one leaves nothing to muddle.
    EXPECT_EQ(write(writer, u"山"_s).Misses, 0) << "the last three kaku are always in order";
}

TEST_F(Opponent, AStrangerIsTheSamePersonEveryTime)
{
    // The rate is checked on each call, so every name used below must give one from 1500 up to,
    // but not including, 1600.
    const auto traits = [](const QString& name) {
        const BdIdentity bd = BdIdentity::Create(GradeCourse(Grade::Five), BdRole::Stranger, {name, u"n"_s}, {});
        const PersonalityParams& p = bd.Personality;
        EXPECT_THAT(bd.Record.Rate, testing::AllOf(testing::Ge(1500), testing::Lt(1600)));
        return std::tuple(bd.Record.Rate, p.BaseScale, p.Accuracy, p.CorrectLetterRatio, p.InitialWaitTimeBase,
                          p.Avatar);
    };
    // Compared exactly, fractions included: the traits must follow from the name alone, with no
    // other chance involved.
    EXPECT_TRUE(traits(u"みかん"_s) == traits(u"みかん"_s));
    EXPECT_FALSE(traits(u"みかん"_s) == traits(u"ほたる"_s));
}

TEST_F(Opponent, NamesComeInTurnAndEveryLookExists)
{
    // Declared first, so that it catches whatever the creation of names and looks logs.
    LogCatcher logged;
    QSet<QString> strangers;
    for (int i = 0; i < 200; ++i)
        strangers.insert(names.GetBdn(true).Name);
    // A set drops duplicates, so 200 entries mean that no name came twice in 200 draws.
    EXPECT_EQ(strangers.size(), 200);

    QSet<QString> opponents;
    int nameless = 0;
    for (int i = 0; i < 1000; ++i) {
        const BdIdentity bd = BdIdentity::Create(GradeCourse(Grade::OverTwo), BdRole::Opponent);
        const PersonalityParams& p = bd.Personality;
        opponents.insert(p.Name);
        nameless += p.Name == ParamTable::NO_NAME;
        EXPECT_FALSE(p.Avatar.Parts.values().contains(nullptr));
        // Wins limit the pen: after 3 wins it may cost up to 1200, and with none it must be free.
        EXPECT_LE(ToolManager::Instance().FindOrDefault(ToolCategory::Pen, p.PenType).Price, 400 * bd.Record.WinCount);
    }
    EXPECT_GT(opponents.size(), 200);
    // Nameless opponents are left to chance, hence the wide margin: 346 to 466 of 1000 pass.
    EXPECT_NEAR(nameless, 406, 60);
    EXPECT_THAT(logged.Lines, testing::IsEmpty());
}

TEST_F(Opponent, IsMatchedToThePlayerAndTheCourse)
{
    // Seven losses in a row bring the target 250 below the player's own rate.
    EXPECT_EQ(BdIdentity::GetTargetRate({.ContinuousLossCount = 7, .Rate = 1600}), 1350);

    const PersonalityParams plain = At(1500).Personality;
    EXPECT_NEAR(plain.Speed, 1.96f, 0.35f);
    EXPECT_NEAR(plain.CorrectLetterRatio, 85, 3);
    EXPECT_NEAR(plain.UnknownLetterRatio, 14, 3);
    EXPECT_NEAR(plain.InitialWaitTimeBase, 1.65f, 0.65f);
    EXPECT_NEAR(At(1500, GradeCourse(Grade::OverTwo)).Personality.CorrectLetterRatio, 56, 7);

    const PersonalityParams puzzled = At(1500, GenreCourse(Genre::FourWordPuzzle2)).Personality;
    EXPECT_GE(puzzled.UnknownLetterRatio, 50);
    EXPECT_GT(puzzled.InitialWaitTimeBase, 3);

    // Comes last because it switches the grade assignment, and the expectations above were made
    // without it. The same requested rate of 1500 now gives 1400.
    Assign(u"JLPT"_s);
    EXPECT_EQ(At(1500).Record.Rate, 1400);
}

} // namespace
