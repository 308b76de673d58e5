/*
 * Keeps two counts that rise together, of which only the kaku's is cleared between kakus.
 */
#include "handwriting/pen/MissCounter.h"

#include <algorithm>
#include <array>

namespace {

constexpr int MAX_LETTER_MISSES_WITHOUT_HINT = 6;
constexpr int MAX_KAKU_MISSES_WITHOUT_HINT = 2;
/// The misses from which the weak score is 1, 2 and 3.
constexpr std::array WEAK_SCORE_STEPS{1, 3, 6};

} // namespace

void MissCounter::CountMiss()
{
    ++inLetter;
    ++inKaku;
}

bool MissCounter::IsHintAdvisable() const
{
    return inLetter > MAX_LETTER_MISSES_WITHOUT_HINT || inKaku > MAX_KAKU_MISSES_WITHOUT_HINT;
}

int MissCounter::GetWeakScore() const
{
    // Counts the steps reached: 4 misses reach 1 and 3 but not 6, so the score is 2.
    return static_cast<int>(std::ranges::count_if(WEAK_SCORE_STEPS, [this](int step) { return inLetter >= step; }));
}
