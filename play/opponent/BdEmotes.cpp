/*
 * Chooses an emote and the delays of its taps for three occasions, once the reaction type and, for
 * unprompted ones, a roll of chance allow it. Nothing is sent here; the caller gets a burst to
 * schedule, or nothing.
 */
#include "play/opponent/BdEmotes.h"

#include "engine/Random.h"

namespace {

constexpr int NUM_MIN_EMOTE_TO_EMIT = 1;
constexpr int NUM_MAX_EMOTE_TO_EMIT = 5;
constexpr int BETWEEN_QUESTIONS_PERCENT = 30;
constexpr int STUMPED_PERCENT = 20;
constexpr float INTER_QUESTION_SECONDS = 1.5f;

// The upper bound is exclusive, so a burst has one to four taps. Each delay builds on the one
// before: a first tap at 2.0 s with gaps of 0.3 and 0.4 gives 2.0, 2.3 and 2.7.
EmoteBurst burst(EmoteType type, float minDelay, float maxDelay)
{
    Random& random = Random::Instance();
    EmoteBurst taps{type, {random.Range(minDelay, maxDelay)}};
    for (int count = random.Range(NUM_MIN_EMOTE_TO_EMIT, NUM_MAX_EMOTE_TO_EMIT); count > 1; --count)
        taps.Delays.push_back(taps.Delays.back() + random.Range(0.2f, 0.5f));
    return taps;
}

// A frown is answered with a frown. Otherwise moods 1 to 39 smile, 40 to 79 give a thumbs up and
// 80 to 99 frown.
EmoteType answerTo(EmoteType received)
{
    const int mood = Random::Instance().Range(1, 100);
    if (received == EmoteType::Frown || mood >= 80)
        return EmoteType::Frown;
    return mood < 40 ? EmoteType::Smile : EmoteType::ThumbsUp;
}

EmoteType commentOnScore(bool isLosing)
{
    const int mood = Random::Instance().Range(1, 100);
    if (mood < 50)
        return isLosing ? EmoteType::Frown : EmoteType::Smile;
    return isLosing && mood >= 75 ? EmoteType::Smile : EmoteType::ThumbsUp;
}

} // namespace

std::optional<EmoteBurst> BdEmotes::Reply(EmoteReaction reaction, EmoteType received)
{
    if (reaction == EmoteReaction::NEVER)
        return std::nullopt;
    return burst(answerTo(received), 1.8f, 3.5f);
}

std::optional<EmoteBurst> BdEmotes::BetweenQuestions(EmoteReaction reaction, bool isLosing)
{
    if (reaction != EmoteReaction::PROACTIVE || !Random::Instance().Chance(BETWEEN_QUESTIONS_PERCENT))
        return std::nullopt;
    return burst(commentOnScore(isLosing), 0.2f * INTER_QUESTION_SECONDS, 0.9f * INTER_QUESTION_SECONDS);
}

std::optional<EmoteBurst> BdEmotes::WhenStumped(EmoteReaction reaction, float thinkingTime)
{
    if (reaction != EmoteReaction::PROACTIVE || !Random::Instance().Chance(STUMPED_PERCENT))
        return std::nullopt;
    // The delay scales with the pause: for 10 s of thought the first tap falls 3 to 8 s in.
    return burst(EmoteType::Frown, 0.3f * thinkingTime, 0.8f * thinkingTime);
}
