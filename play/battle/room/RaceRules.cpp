/*
 * Turns question sizes and pairs of stamps into points, holding no state between calls. Shares
 * splits a question into points per kaku, Portion weighs one writer's stamp against the other's,
 * and KakuScore multiplies the two. KakuGroupScore draws a capped bonus from the same shares.
 */
#include "play/battle/room/RaceRules.h"

#include <algorithm>
#include <cmath>

namespace RaceRules {
namespace {

constexpr int BASE_SCORE = 80;
constexpr int SCORE_PER_LETTER = 20;
constexpr int TIE_SCORE_PORTION = 800;
constexpr int MIN_LOSS_SCORE_PORTION = 300;
constexpr int WON_KAKU_PORTION = 900;
/// Thousandths of the share lost for each millisecond of lag beyond the margin: the whole share in a second.
constexpr int DECREASE_SPEED = 1;
/// A kaku written with a miss counts seven tenths.
constexpr int MISSED_SCORE_TENTHS = 7;
constexpr float KAKU_GROUP_SCORE_RATIO = 0.5f;
constexpr int MAX_KAKU_GROUP_SCORE = 30;
constexpr float TIME_UP_THRESHOLD = 50;
constexpr float TIME_UP_THRESHOLD_INCREASE_STEP_PER_LETTER = 25;

} // namespace

int ToMilliseconds(float seconds)
{
    return static_cast<int>(std::lround(1000 * static_cast<double>(seconds)));
}

std::vector<int> Shares(int numLetters, int numKakus)
{
    if (numKakus <= 0)
        return {};
    const int fullScore = BASE_SCORE + SCORE_PER_LETTER * numLetters;
    std::vector<int> shares(numKakus, fullScore / numKakus);
    // Two letters with 7 kakus give 120 points: 17 each, and the last gets 17 + 1.
    shares.back() += fullScore % numKakus;
    return shares;
}

float TimeLimit(int numLetters)
{
    return TIME_UP_THRESHOLD + TIME_UP_THRESHOLD_INCREASE_STEP_PER_LETTER * static_cast<float>(numLetters - 1);
}

int Portion(int time, int rivalsTime)
{
    const int lag = time - rivalsTime;
    if (lag < -TIE_TIMING_MARGIN_MS)
        return WIN_SCORE_PORTION;
    // A lag of 149 ms gives 1000 - 99 = 901, still a won kaku; 150 gives 900, which is not. From
    // 750 on, the floor of 300 holds.
    if (lag > TIE_TIMING_MARGIN_MS)
        return std::max(MIN_LOSS_SCORE_PORTION, WIN_SCORE_PORTION - DECREASE_SPEED * (lag - TIE_TIMING_MARGIN_MS));
    return TIE_SCORE_PORTION;
}

bool IsWinningPortion(int portion)
{
    return portion > WON_KAKU_PORTION;
}

int KakuScore(int share, int portion, bool isNoMiss)
{
    constexpr int WHOLE = 10 * WIN_SCORE_PORTION;
    // Dividing once, at the end, keeps the rounding loss below one point: a share of 33 with a
    // miss in a tie is 33 * 7 * 800 / 10000 = 18.
    return share * (isNoMiss ? 10 : MISSED_SCORE_TENTHS) * portion / WHOLE;
}

int KakuGroupScore(std::span<const int> shares, std::span<const int> kakuNos)
{
    int sum = 0;
    for (const int kakuNo : kakuNos) {
        if (kakuNo >= 1 && kakuNo <= std::ssize(shares))
            sum += shares[kakuNo - 1];
    }
    return std::min(MAX_KAKU_GROUP_SCORE, static_cast<int>(KAKU_GROUP_SCORE_RATIO * static_cast<float>(sum)));
}

} // namespace RaceRules
