/*
 * Pins down the scoring arithmetic of a race and the text of the room search filter with worked
 * numbers. Each test calls plain functions and shares no state with the others, so they can run in
 * any order.
 */
#include "play/battle/room/Matchmaker.h"
#include "play/battle/room/RaceRules.h"
#include "tests/support/EngineTest.h"

using namespace RaceRules;
using testing::ElementsAre;

TEST(RaceRules, SharesAddUpToTheFullScore)
{
    // 100 does not divide by 7, so the last stroke takes the remainder: 6 * 14 + 16 = 100.
    EXPECT_THAT(Shares(1, 7), ElementsAre(14, 14, 14, 14, 14, 14, 16));
    EXPECT_EQ(Shares(2, 10), std::vector(10, 12));
    EXPECT_TRUE(Shares(1, 0).empty());
    EXPECT_EQ(TimeLimit(3), 100);
}

TEST(RaceRules, TheSlowerWriterGetsLessTheLongerTheLagAtAnyHourOfTheClock)
{
    const struct {
        int Time, RivalsTime;
        int Share;
        bool IsNoMiss;
        int Score;
        bool IsWon;
    } cases[] = {
        {2000, 2100, 14, true, 14, true},  {2000, 2100, 14, false, 9, true},  {2000, 2100, 10, false, 7, true},
        {2000, 2040, 14, false, 7, false}, {2040, 2000, 20, true, 16, false}, {2100, 2000, 14, true, 13, true},
        {2050, 2000, 14, true, 11, false}, {2051, 2000, 14, true, 13, true},  {2550, 2000, 14, true, 7, false},
        {2500, 2000, 14, true, 7, false},  {3000, 2000, 20, true, 6, false},
    };
    // The same gaps give the same points near the start of a question and late in it.
    for (const int offset : {0, 8000, 47000}) {
        // Gaps of 40 and 50 ms give no win to either side, and a clean stroke then earns 16 of 20
        // or 11 of 14. A stroke with a miss earns less at the same portion: 9 instead of 14.
        for (const auto& c : cases) {
            const int portion = Portion(c.Time + offset, c.RivalsTime + offset);
            EXPECT_EQ(KakuScore(c.Share, portion, c.IsNoMiss), c.Score)
                << c.Time + offset << " against " << c.RivalsTime + offset;
            EXPECT_EQ(IsWinningPortion(portion), c.IsWon) << c.Time + offset << " against " << c.RivalsTime + offset;
        }
    }
    // Clocks are read to the nearest millisecond, as late in a question as early.
    EXPECT_EQ(ToMilliseconds(10.05f) - ToMilliseconds(10.0f), 50);
    EXPECT_EQ(ToMilliseconds(0.0504f), 50);
}

TEST(RaceRules, AGroupEarnsHalfItsSharesUpToALimit)
{
    // Numbers 0 and 8 lie outside the seven strokes and add nothing: (14 + 14 + 14) / 2 = 21.
    EXPECT_EQ(KakuGroupScore(Shares(1, 7), std::array{1, 2, 3, 0, 8}), 21);
    // Half of 4 * 20 would be 40, so this case hits the limit of 30.
    EXPECT_EQ(KakuGroupScore(Shares(1, 5), std::array{1, 2, 3, 4}), 30);
}

TEST(Matchmaker, TheRateWindowStopsAtZeroAndOpensForTheBest)
{
    // The window is 300 to each side: 100 - 300 is cut to 0. From 2500 on, the upper end jumps to
    // 100000.
    EXPECT_EQ(Matchmaker::GetLobbyFilter(u"K2"_s, 100), u"C0 BETWEEN 0 AND 400 AND C1 = 'K2'"_s);
    EXPECT_EQ(Matchmaker::GetLobbyFilter(u"K2"_s, 2499), u"C0 BETWEEN 2199 AND 2799 AND C1 = 'K2'"_s);
    EXPECT_EQ(Matchmaker::GetLobbyFilter(u"K2"_s, 2500), u"C0 BETWEEN 2200 AND 100000 AND C1 = 'K2'"_s);
}
