/*
 * Performs a score in a fixed order: the voices are mixed dry into each channel, the room is
 * added, music is folded into a loop, the loudness is set, and an effect loses its silent end. The
 * order matters. The fold has to catch the room's tail as well, the gain has to see the peaks that
 * folding creates, and the threshold for silence applies to the final level. Until the loudness is
 * set, samples may exceed 1.
 */
#include "tools/content/sound/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace content {
namespace {

using Channel = std::vector<float>;

// Notes of a chord start 551 samples apart, about 12 milliseconds, like a quick strum.
constexpr size_t CHORD_ROLL = SAMPLE_RATE / 80;
// Time for the echoes to die away: the longest line, 2198 samples with the spread, goes round 30
// times in it, and 0.78 to the power of 30 is about 0.0006.
constexpr size_t ROOM_TAIL = SAMPLE_RATE * 3 / 2;
constexpr size_t LOUDNESS_WINDOW = SAMPLE_RATE / 10;
constexpr size_t EDGE_FADE = SAMPLE_RATE / 250;
constexpr float PEAK_CEILING = 0.85f; // leaves room for the overshoot of lossy coding and of resampling
constexpr float INAUDIBLE = 0.001f;
constexpr float OFF_BEAT_GAIN = 0.82f;

// The room: echoes of unrelated lengths that lose their treble as they circle, then smeared by all-pass filters.
constexpr std::array<size_t, 6> ECHO_LENGTHS = {1301, 1487, 1663, 1811, 1993, 2161};
constexpr std::array<size_t, 2> SMEAR_LENGTHS = {241, 557};
constexpr size_t ECHO_STEREO_SPREAD = 37;
constexpr float ECHO_FEEDBACK = 0.78f;
constexpr float ECHO_BRIGHTNESS = 0.6f;
constexpr float SMEAR_FEEDBACK = 0.6f;

size_t sampleAt(const Score& score, int step)
{
    // Rounds the time since the start of the piece, not the length of one step, so that rounding
    // errors do not add up over many bars.
    return static_cast<size_t>(std::lround(static_cast<double>(score.StepSeconds) * step * SAMPLE_RATE));
}

void mixInto(Channel& channel, const Channel& sound, size_t start, float gain)
{
    channel.resize(std::max(channel.size(), start + sound.size()));
    for (size_t i = 0; i < sound.size(); ++i)
        channel[start + i] += gain * sound[i];
}

void playVoice(Recording& recording, const Score& score, const Score::Voice& voice)
{
    // Pan -1 is left only, 1 is right only, and 0 gives both sides 0.71. The squares add up to 1,
    // so a voice keeps its power wherever it is placed. An effect has just the first side.
    const float angle = (voice.Pan + 1) * std::numbers::pi_v<float> / 4;
    const std::array<float, 2> sides = {std::cos(angle), std::sin(angle)};
    // A shorter voice starts over until the music ends: 16 steps under a piece of 64 are played
    // four times. The parser has checked that the division leaves no remainder.
    const int repeats = score.IsMusic ? score.Steps() / voice.Steps : 1;
    // Each pitch and length is synthesised once for the voice and mixed in again wherever it
    // recurs; an empty entry is one not played yet.
    std::map<std::tuple<int, int>, Channel> played;

    for (int repeat = 0; repeat < repeats; ++repeat) {
        for (const Score::Note& note : voice.Notes) {
            // In music, notes on odd steps are softer. Dividing by the root of the chord's size
            // keeps chords from drowning single notes: each of four pitches gets half the gain.
            const float gain = voice.Gain * (score.IsMusic && note.Step % 2 == 1 ? OFF_BEAT_GAIN : 1) /
                               std::sqrt(static_cast<float>(note.Pitches.size()));
            size_t start = sampleAt(score, repeat * voice.Steps + note.Step);
            for (const int pitch : note.Pitches) {
                Channel& sound = played[{pitch, note.HeldSteps}];
                if (sound.empty())
                    sound = voice.PlayedOn->Play(pitch, static_cast<float>(note.HeldSteps) * score.StepSeconds);
                for (size_t side = 0; side < recording.size(); ++side)
                    mixInto(recording[side], sound, start, gain * sides.at(side));
                start += CHORD_ROLL;
            }
        }
    }
}

void addRoom(Channel& channel, float share, size_t spread)
{
    channel.resize(channel.size() + ROOM_TAIL);
    Channel wet(channel.size());
    for (const size_t length : ECHO_LENGTHS) {
        Channel line(length + spread);
        float dulled = 0;
        for (size_t i = 0; i < channel.size(); ++i) {
            // The line is a ring, so this slot holds what was written one full length ago. It must
            // be read before the new value replaces it below.
            float& echo = line[i % line.size()];
            wet[i] += echo;
            // A low-pass filter inside the feedback, so that each round takes away more treble.
            dulled += ECHO_BRIGHTNESS * (echo - dulled);
            echo = channel[i] + ECHO_FEEDBACK * dulled;
        }
    }
    for (const size_t length : SMEAR_LENGTHS) {
        Channel line(length);
        for (size_t i = 0; i < wet.size(); ++i) {
            const float delayed = line[i % length];
            // The all-pass form needs `delayed` from before this write and the line's new value
            // after it, so these three statements cannot change places.
            line[i % length] = wet[i] + SMEAR_FEEDBACK * delayed;
            wet[i] = delayed - SMEAR_FEEDBACK * line[i % length];
        }
    }
    mixInto(channel, wet, 0, share / ECHO_LENGTHS.size() * 2);
}

void closeLoop(Channel& channel, size_t length)
{
    // What rings past the end is added at the start: sample length + 10 lands on 10. The modulo
    // also wraps a tail that is longer than the loop itself.
    for (size_t i = length; i < channel.size(); ++i)
        channel[i % length] += channel[i];
    channel.resize(length);
    // A player may pause for an instant as it rewinds; meeting at zero keeps even that from clicking.
    for (size_t i = 0; i < std::min(EDGE_FADE, length); ++i) {
        const float gain = static_cast<float>(i) / EDGE_FADE;
        channel[i] *= gain;
        channel[length - 1 - i] *= gain;
    }
}

void setLoudness(Recording& recording, float levelDb)
{
    double loudestEnergy = 0;
    float peak = 0;
    for (const Channel& channel : recording) {
        double energy = 0;
        for (size_t i = 0; i < channel.size(); ++i) {
            // Slides a window of 4410 samples along the channel by adding the newest square and
            // taking off the one that leaves, instead of summing the window anew each time.
            const float leaving = i >= LOUDNESS_WINDOW ? channel[i - LOUDNESS_WINDOW] : 0;
            energy += channel[i] * channel[i] - leaving * leaving;
            loudestEnergy = std::max(loudestEnergy, energy);
            peak = std::max(peak, std::abs(channel[i]));
        }
    }
    // A silent recording has no level to raise, and the divisions below would be by zero.
    if (peak == 0)
        return;
    const auto loudness = static_cast<float>(std::sqrt(loudestEnergy / LOUDNESS_WINDOW));
    // The lower gain wins, so a sound with sharp peaks may end quieter than asked. At -20 dB, a
    // loudness of 0.2 asks for 0.5; a peak of 0.9 would allow 0.94, so 0.5 is used. One gain for
    // all channels keeps the stereo balance.
    const float gain = std::min(std::pow(10.0f, levelDb / 20) / loudness, PEAK_CEILING / peak);
    for (Channel& channel : recording) {
        for (float& sample : channel)
            sample *= gain;
    }
}

void trimSilence(Channel& channel)
{
    while (!channel.empty() && std::abs(channel.back()) < INAUDIBLE)
        channel.pop_back();
}

} // namespace

Recording Perform(const Score& score)
{
    Recording recording(score.IsMusic ? 2 : 1);
    for (const Score::Voice& voice : score.Voices)
        playVoice(recording, score, voice);
    for (size_t side = 0; side < recording.size(); ++side) {
        addRoom(recording[side], score.Room, side * ECHO_STEREO_SPREAD);
        if (score.IsMusic)
            closeLoop(recording[side], sampleAt(score, score.Steps()));
    }
    setLoudness(recording, score.LevelDb);
    if (!score.IsMusic)
        trimSilence(recording.front());
    return recording;
}

} // namespace content
