/// The arithmetic of the stroke race. Each kaku of a question has a share of its points; the faster writer takes the
/// whole share and the slower a portion that shrinks with the lag.
/// Times are whole milliseconds and portions thousandths, so the rules come out the same at any hour of the clock,
/// and on both devices, which decide from the same two numbers.
#pragma once

#include <span>
#include <vector>

namespace RaceRules {

/// Times this close are a tie.
inline constexpr int TIE_TIMING_MARGIN_MS = 50;
/// The portion of the faster writer, in thousandths of the share.
inline constexpr int WIN_SCORE_PORTION = 1000;

/// A reading of the question's clock as it is stamped on a kaku and sent.
int ToMilliseconds(float seconds);
/// They add up to 100 for one letter, and 20 more for each further one. The last kaku takes the remainder.
std::vector<int> Shares(int numLetters, int numKakus);
float TimeLimit(int numLetters);
/// What a writer who finished a kaku at `time` earns of it against one who did at `rivalsTime`, in thousandths.
int Portion(int time, int rivalsTime);
/// A portion so large that the kaku counts as won, as it may for both sides.
bool IsWinningPortion(int portion);
int KakuScore(int share, int portion, bool isNoMiss);
/// The bonus for a radical or a well-placed letter; `kakuNos` start at 1.
int KakuGroupScore(std::span<const int> shares, std::span<const int> kakuNos);

} // namespace RaceRules
