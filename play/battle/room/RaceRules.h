/// The arithmetic of the stroke race. Each kaku of a question has a share of its points; the faster writer takes the
/// whole share and the slower a portion that shrinks with the lag.
#pragma once

#include <span>
#include <vector>

namespace RaceRules {

/// Times this close, in seconds, are a tie.
inline constexpr float TIE_TIMING_MARGIN = 0.05f;

/// They add up to 100 for one letter, and 20 more for each further one. The last kaku takes the remainder.
std::vector<int> Shares(int numLetters, int numKakus);
float TimeLimit(int numLetters);
/// What a writer who finished a kaku at `time` earns of it against one who did at `rivalsTime`.
float Portion(float time, float rivalsTime);
/// A portion so large that the kaku counts as won, as it may for both sides.
bool IsWinningPortion(float portion);
int KakuScore(int share, float portion, bool isNoMiss);
/// The bonus for a radical or a well-placed letter; `kakuNos` start at 1.
int KakuGroupScore(std::span<const int> shares, std::span<const int> kakuNos);

} // namespace RaceRules
