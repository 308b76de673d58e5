#include "play/battle/room/Matchmaker.h"
#include "play/battle/room/RaceRules.h"
#include "tests/support/EngineTest.h"

using namespace RaceRules;
using testing::ElementsAre;

TEST(RaceRules, SharesAddUpToTheFullScore)
{
    EXPECT_THAT(Shares(1, 7), ElementsAre(14, 14, 14, 14, 14, 14, 16));
    EXPECT_EQ(Shares(2, 10), std::vector(10, 12));
    EXPECT_TRUE(Shares(1, 0).empty());
    EXPECT_EQ(TimeLimit(3), 100);
}

TEST(RaceRules, TheSlowerWriterGetsLessTheLongerTheLag)
{
    const struct {
        float Time, RivalsTime;
        int Share;
        bool IsNoMiss;
        int Score;
        bool IsWon;
    } cases[] = {
        {2.00f, 2.10f, 14, true, 14, true},  {2.00f, 2.10f, 14, false, 9, true},  {2.00f, 2.10f, 10, false, 7, true},
        {2.00f, 2.04f, 14, false, 7, false}, {2.04f, 2.00f, 20, true, 16, false}, {2.10f, 2.00f, 14, true, 13, true},
        {2.50f, 2.00f, 14, true, 7, false},  {3.00f, 2.00f, 20, true, 6, false},
    };
    for (const auto& c : cases) {
        const float portion = Portion(c.Time, c.RivalsTime);
        EXPECT_EQ(KakuScore(c.Share, portion, c.IsNoMiss), c.Score) << c.Time << " against " << c.RivalsTime;
        EXPECT_EQ(IsWinningPortion(portion), c.IsWon) << c.Time << " against " << c.RivalsTime;
    }
}

TEST(RaceRules, AGroupEarnsHalfItsSharesUpToALimit)
{
    EXPECT_EQ(KakuGroupScore(Shares(1, 7), std::array{1, 2, 3, 0, 8}), 21);
    EXPECT_EQ(KakuGroupScore(Shares(1, 5), std::array{1, 2, 3, 4}), 30);
}

TEST(Matchmaker, TheRateWindowStopsAtZeroAndOpensForTheBest)
{
    EXPECT_EQ(Matchmaker::GetLobbyFilter(u"K2"_s, 100), u"C0 BETWEEN 0 AND 400 AND C1 = 'K2'"_s);
    EXPECT_EQ(Matchmaker::GetLobbyFilter(u"K2"_s, 2499), u"C0 BETWEEN 2199 AND 2799 AND C1 = 'K2'"_s);
    EXPECT_EQ(Matchmaker::GetLobbyFilter(u"K2"_s, 2500), u"C0 BETWEEN 2200 AND 100000 AND C1 = 'K2'"_s);
}
