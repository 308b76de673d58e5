/*
 * Turns a personality and the momentary flags into speeds, accuracies and pauses. Most results
 * hold a fresh random draw, so two calls in the same state can differ. `BdWriter` sets the flags
 * and counts the misses, and calls `StartAttempt` before the first pause of each attempt; that
 * call leaves boosting and probing as they are.
 */
#include "play/opponent/writing/BdPace.h"

#include "core/kanji/KanjiKakuManager.h"
#include "play/opponent/Percent.h"

namespace {

constexpr float MAX_SPEED = 4.5f;
constexpr float SCREEN_SHOT_WAIT_TIME = 99.9f;
constexpr float BASE_MIN_INTER_KAKU_TIME = 0.05f;
/// For the lifted pen to travel `INTER_KAKU_DISTANCE` model units at speed 1.
constexpr float BASE_INTER_KAKU_TIME = 0.65f;
constexpr float INTER_KAKU_DISTANCE = 5000;
constexpr float BASE_INTER_CHUNK_TIME = 0.5f;
constexpr int MIN_INTER_CHUNK_TIME_VARIATION = 20;
constexpr int MAX_INTER_CHUNK_TIME_VARIATION = 200;
constexpr int INTER_CHUNK_STALL_PROBABILITY = 70;
constexpr int TEN_STALL_PROBABILITY = 10;
constexpr int MIN_KAKUS_FOR_TEN_STALL = 6;

} // namespace

void BdPace::StartAttempt()
{
    ContinuousMissCount = 0;
    hasInterChunkStallOccured = hasTenStallOccured = false;
}

float BdPace::GetSpeed(float tick) const
{
    const float speed = bd.Personality.Speed;
    // Only the boosted speed depends on the tick: at 0.03 s, twice the input interval, a speed of
    // 1 with a draw of 1.25 becomes 2.5. The cap holds for long ticks too.
    return IsBoosted ? std::min(MAX_SPEED, tick / INPUT_INTERVAL * speed * DrawPercent(115, 135)) : speed;
}

float BdPace::GetPositionAccuracy() const
{
    const float accuracy = bd.Personality.Accuracy;
    if (!IsBoosted)
        return accuracy;
    // With accuracy 0.5, a draw of 1.3 and two misses in a row this gives 0.65 + 0.2 = 0.85. The
    // cap at 1 keeps the sloppiness in `DrawingErrors` from going below zero.
    return std::min(1.0f, accuracy * DrawPercent(120, 151) + 0.1f * static_cast<float>(ContinuousMissCount));
}

float BdPace::DrawInitialWait(bool isUnknownLetter) const
{
    if (ParamTable::Instance().IsScreenShotMode)
        return SCREEN_SHOT_WAIT_TIME;
    if (bd.IsStranger)
        return DrawPercent(30, 80);
    float wait = bd.Personality.InitialWaitTimeBase * DrawPercent(60, 150);
    // Added before the probing cut, so the extra thinking time shrinks to three tenths as well.
    if (isUnknownLetter)
        wait += DrawPercent(60, 300);
    return IsProbing ? wait * 0.3f : wait;
}

float BdPace::DrawInterKakuWait(const LetterPathChecker& letter, bool hasJustMissed)
{
    float wait = 0;
    if (takeStall(letter) && !hasJustMissed) {
        wait = BASE_INTER_CHUNK_TIME * DrawPercent(MIN_INTER_CHUNK_TIME_VARIATION, MAX_INTER_CHUNK_TIME_VARIATION + 1);
    } else {
        const float distance =
            hasJustMissed ? letter.GetCurrentStrokeHeadToTailDist() : letter.GetPrevStrokeTailToCurrentStrokeHeadDist();
        // For 2500 units at speed 1 and a draw of 1 this is 0.325 s, or 0.375 s with the minimum
        // added below.
        wait = BASE_INTER_KAKU_TIME * distance / INTER_KAKU_DISTANCE * DrawPercent(85, 116);
    }
    wait /= GetSpeed();
    if (hasJustMissed) {
        // What is added after the division by speed does not shrink for a fast writer, so a miss
        // costs everyone a moment.
        wait *= DrawPercent(150, 501);
        wait += DrawPercent(20, 80);
    }
    wait += BASE_MIN_INTER_KAKU_TIME;
    return IsProbing ? wait * 0.8f : wait;
}

/// People stop to recall the next component, and to wonder whether there is a last dot.
bool BdPace::takeStall(const LetterPathChecker& letter)
{
    if (bd.IsStranger)
        return false;
    const auto takeOnce = [](bool& hasOccured, int probability) {
        // The flag is set only by a draw that succeeds. A failed one leaves the pause open for a
        // later chunk, and once it is taken no further draw is made.
        return !hasOccured && (hasOccured = Random::Instance().Range(0, 100) <= probability);
    };
    // The cursor's index starts at 0, while chunks are looked up by kaku numbers that start at 1.
    const bool startsChunk =
        KanjiKakuManager::Instance().IsKakuStartOfChunk(letter.GetLetter(), letter.GetCurrentKakuIndex() + 1);
    const bool isFinalDot = letter.GetNumTotalKakus() >= MIN_KAKUS_FOR_TEN_STALL && letter.IsCurrentKakuTheLast() &&
                            letter.IsCurrentStrokeTen();
    return (startsChunk && takeOnce(hasInterChunkStallOccured, INTER_CHUNK_STALL_PROBABILITY)) ||
           (isFinalDot && takeOnce(hasTenStallOccured, TEN_STALL_PROBABILITY));
}
