/*
 * Keeps the counts and the Elo rate of one player, derives rank and texts from them, and can
 * invent a whole record. Counting and rating are separate steps, so a win or a loss needs both an
 * increment and `UpdateRate`. The simulation goes through these same methods: it plays batches of
 * games against drawn opponents until the rate comes close enough to the wanted one.
 */
#include "core/progress/BattleRecord.h"

#include "core/MenuStringManager.h"
#include "core/ParamTable.h"
#include "engine/Random.h"

#include <algorithm>
#include <cmath>

namespace {

// The most that one game can move the rate, because score and expectation differ by no more than
// 1.
constexpr float RATE_STEP = 16;

// The Elo expectation, between 0 and 1: 0.5 for equal rates, and about 0.09 against an opponent
// 400 points higher.
float expectedScore(int rate, int opponentsRate)
{
    // Subtracted as floats: the opponent's rate is whatever a peer says it is.
    return 1 / (1 + std::pow(10.0f, (static_cast<float>(opponentsRate) - static_cast<float>(rate)) / 400));
}

QString text(const QString& key)
{
    return MenuStringManager::Instance().GetString(key);
}

/// Roughly normal around 1650; the tails are spread around the two bounds.
int drawRate(RandomSource& random)
{
    // The sum averages about 49.5, which the next step turns into 1650. A sum of 50 gives 1800,
    // and 51 gives 2100.
    float sum = 0;
    for (int i = 0; i < 100; ++i)
        sum += static_cast<float>(random.Range(0, 100)) / 100;
    const int rate = static_cast<int>((sum - 49) * 300 + BattleRecord::DEFAULT_RATE);

    constexpr int SPREAD = 40;
    if (rate > BattleRecord::MIN_BD_RATE && rate < BattleRecord::MAX_BD_RATE)
        return rate;
    // A draw of 2100 is first cut to 1980 and then shifted by up to 40 either way, so the result
    // may lie slightly outside the bounds. Without the shift, all such draws would pile up on the
    // same two rates.
    return std::clamp(rate, BattleRecord::MIN_BD_RATE, BattleRecord::MAX_BD_RATE) + random.Range(-SPREAD, SPREAD + 1);
}

bool canMeet(int rate, int otherRate)
{
    return std::abs(rate - otherRate) <= BattleRecord::MAX_MATCH_DIFF_RATE;
}

int drawOpponent(RandomSource& random, int rate)
{
    constexpr int MAX_RETRIES = 1001;
    int opponent = drawRate(random);
    // A rate of 1500 accepts opponents from 1200 to 1800. The limit ends the search for a rate
    // that hardly any draw fits; the last draw is then used although it is too far away.
    for (int retry = 0; retry < MAX_RETRIES && !canMeet(rate, opponent); ++retry)
        opponent = drawRate(random);
    return opponent;
}

void playSimulatedGame(BattleRecord& record, RandomSource& random, float winBonus)
{
    constexpr float TIE_CHANCE = 0.05f;
    const int opponent = drawOpponent(random, record.Rate);
    const float winChance = std::min(1.0f, winBonus + expectedScore(record.Rate, opponent));
    const auto perMille = static_cast<float>(random.Range(0, 1000));
    // One draw decides among three results. With a chance of 0.5, numbers below 500 win, the next
    // 50 or so tie and the rest lose.
    if (winChance * 1000 > perMille) {
        record.IncrementWins();
        record.UpdateRate(BattleRecord::Result::WON, opponent);
    } else if ((winChance + TIE_CHANCE) * 1000 > perMille) {
        record.UpdateRate(BattleRecord::Result::TIED, opponent);
    } else {
        record.IncrementLoss();
        record.UpdateRate(BattleRecord::Result::LOST, opponent);
    }
}

} // namespace

// Fields not named here return to their defaults, so a count added later is reset as well, while a
// new field that must survive has to be named.
void BattleRecord::Clear()
{
    *this = {.Rate = Rate, .MaxRate = MaxRate};
}

void BattleRecord::IncrementWins()
{
    ++WinCount;
    ++ContinuousWinCount;
    ContinuousLossCount = 0;
    MaxContinuousWinCount = std::max(MaxContinuousWinCount, ContinuousWinCount);
}

void BattleRecord::IncrementLoss()
{
    ++LossCount;
    ++ContinuousLossCount;
    ContinuousWinCount = 0;
}

void BattleRecord::UpdateRate(Result result, int opponentsRate)
{
    const float score = result == Result::WON ? 1.0f : result == Result::TIED ? 0.5f : 0.0f;
    // The cast drops the fraction. A win between equals gives 0.5 * 16 = 8 points, but a win over
    // someone 600 points lower is worth about 0.49 and so gives nothing.
    const int delta = static_cast<int>((score - expectedScore(Rate, opponentsRate)) * RATE_STEP);
    Rate += std::clamp(delta, -MAX_UPDATE_DIFF_RATE, MAX_UPDATE_DIFF_RATE);
    MaxRate = std::max(MaxRate, Rate);
}

Rank BattleRecord::GetRank() const
{
    // Tested from the top down, each threshold belonging to its rank: 1700 is A, 1699 is B.
    if (MaxRate >= RANK_S_THRESHOLD)
        return Rank::S;
    if (MaxRate >= RANK_A_THRESHOLD)
        return Rank::A;
    if (MaxRate >= RANK_B_THRESHOLD)
        return Rank::B;
    return MaxRate >= RANK_C_THRESHOLD ? Rank::C : Rank::D;
}

QString BattleRecord::GetWinLossString() const
{
    return QString::number(WinCount) + text(WinCount == 1 ? u"WIN"_s : u"WINS"_s) + u' ' + QString::number(LossCount) +
           text(LossCount == 1 ? u"LOSS"_s : u"LOSSES"_s);
}

QString BattleRecord::GetContinuousWinString() const
{
    return text(u"WIN_STREAK_PREFIX"_s) + QString::number(ContinuousWinCount) + text(u"WIN_STREAK_POSTFIX"_s);
}

QString BattleRecord::GetMaxContinuousWinString() const
{
    return text(u"MAX_WIN_STREAK_PREFIX"_s) + QString::number(MaxContinuousWinCount) +
           text(u"MAX_WIN_STREAK_POSTFIX"_s);
}

BattleRecord BattleRecord::GenerateBdRecord(int myRate)
{
    return GenerateBdRecord(myRate, Random::Instance());
}

BattleRecord BattleRecord::GenerateBdRecord(int myRate, RandomSource& random)
{
    // Steers the simulated games towards `myRate`: 1800 adds 0.2 to each chance of winning, 1350
    // takes 0.1 away.
    const float winBonus = static_cast<float>(myRate - DEFAULT_RATE) / DEFAULT_RATE;
    BattleRecord record;
    // The record grows from batch to batch and is checked only between them, so it always has some
    // games behind it. If no batch ends within reach of `myRate`, the last state is returned as it
    // is.
    for (int batch = 0; batch <= MAX_BATCH_TRIAL_COUNT; ++batch) {
        for (int games = random.Range(10, 50); games > 0; --games)
            playSimulatedGame(record, random, winBonus);
        if (canMeet(record.Rate, myRate))
            break;
    }
    return record;
}
