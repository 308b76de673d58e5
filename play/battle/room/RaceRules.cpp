#include "play/battle/room/RaceRules.h"

#include <algorithm>

namespace RaceRules {
namespace {

constexpr int BASE_SCORE = 80;
constexpr int SCORE_PER_LETTER = 20;
constexpr float WIN_SCORE_PORTION = 1;
constexpr float TIE_SCORE_PORTION = 0.8f;
constexpr float MIN_LOSS_SCORE_PORTION = 0.3f;
constexpr float WON_KAKU_PORTION = 0.9f;
constexpr float DECREASE_SPEED = 1;
constexpr float MISSED_SCORE_RATIO = 0.7f;
constexpr float KAKU_GROUP_SCORE_RATIO = 0.5f;
constexpr int MAX_KAKU_GROUP_SCORE = 30;
constexpr float TIME_UP_THRESHOLD = 50;
constexpr float TIME_UP_THRESHOLD_INCREASE_STEP_PER_LETTER = 25;

} // namespace

std::vector<int> Shares(int numLetters, int numKakus)
{
    if (numKakus <= 0)
        return {};
    const int fullScore = BASE_SCORE + SCORE_PER_LETTER * numLetters;
    std::vector<int> shares(numKakus, fullScore / numKakus);
    shares.back() += fullScore % numKakus;
    return shares;
}

float TimeLimit(int numLetters)
{
    return TIME_UP_THRESHOLD + TIME_UP_THRESHOLD_INCREASE_STEP_PER_LETTER * static_cast<float>(numLetters - 1);
}

float Portion(float time, float rivalsTime)
{
    // Both tests have one form, so the two sides can never disagree about a tie.
    if (rivalsTime - time > TIE_TIMING_MARGIN)
        return WIN_SCORE_PORTION;
    if (time - rivalsTime > TIE_TIMING_MARGIN)
        return std::max(MIN_LOSS_SCORE_PORTION, 1 - DECREASE_SPEED * (time - rivalsTime - TIE_TIMING_MARGIN));
    return TIE_SCORE_PORTION;
}

bool IsWinningPortion(float portion)
{
    return portion > WON_KAKU_PORTION;
}

int KakuScore(int share, float portion, bool isNoMiss)
{
    return static_cast<int>((isNoMiss ? 1 : MISSED_SCORE_RATIO) * static_cast<float>(share) * portion);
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
