/// A player's battles in one grade or genre: counts, streaks and an Elo rate. Ties move only the
/// rate. The rank is earned by the highest rate reached, so it never falls.
#pragma once

#include "core/Enums.h"

#include <QString>

class RandomSource;

struct BattleRecord {
    enum class Result { WON, LOST, TIED };
    using Rank = ::Rank;

    static constexpr int RANK_S_THRESHOLD = 1900;
    static constexpr int RANK_A_THRESHOLD = 1700;
    static constexpr int RANK_B_THRESHOLD = 1600;
    static constexpr int RANK_C_THRESHOLD = 1540;
    static constexpr int MAX_UPDATE_DIFF_RATE = 50;
    static constexpr int MAX_MATCH_DIFF_RATE = 300;
    static constexpr int DEFAULT_RATE = 1500;
    static constexpr int MAX_BD_RATE = 1980;
    static constexpr int MIN_BD_RATE = 1250;
    static constexpr int MAX_BATCH_TRIAL_COUNT = 50;

    int WinCount = 0;
    int LossCount = 0;
    int ContinuousWinCount = 0;
    int ContinuousLossCount = 0;
    int MaxContinuousWinCount = 0;
    int Rate = DEFAULT_RATE;
    int MaxRate = DEFAULT_RATE;

    /// Resets the counts and keeps the rates.
    void Clear();
    void IncrementWins();
    void IncrementLoss();
    /// Leaves the counts alone.
    void UpdateRate(Result result, int opponentsRate);

    Rank GetRank() const;
    static bool IsRankUp(Rank rankOld, Rank rankNew) { return rankNew < rankOld; }

    // In the interface language.
    QString GetWinLossString() const;
    QString GetContinuousWinString() const;
    QString GetMaxContinuousWinString() const;

    /// A believable past for the computer opponent: simulated games that end near `myRate`.
    static BattleRecord GenerateBdRecord(int myRate);
    static BattleRecord GenerateBdRecord(int myRate, RandomSource& random);

    bool operator==(const BattleRecord&) const = default;
};
