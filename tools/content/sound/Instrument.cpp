/*
 * Synthesises one note as a list of samples from a table of recipes. Find picks the recipe by
 * name; Play then sizes the buffer, adds the partials as decaying sine waves, adds a band of
 * filtered noise, and last shapes the attack and the release over the sum. All partials read the
 * same running count of cycles, so bend and vibrato move them together. The result has no fixed
 * level, since the mixer sets the loudness of the whole piece.
 */
#include "tools/content/sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace content {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float SAMPLE_TIME = 1.0f / SAMPLE_RATE;
// After seven decay times a sound is down to e^-7, about 0.0009 of its level or 61 dB lower, so
// cutting it there is not heard.
constexpr float DECAYS_TO_SILENCE = 7;
// Partials above half the sample rate, 22050 Hz, would fold back as wrong lower tones. The margin
// also covers the bend: with the largest in the table, 0.45, a partial at 14000 Hz starts at 20300
// Hz.
constexpr float HIGHEST_PARTIAL_HZ = 14000;
constexpr float HIGHEST_BAND_HZ = 6000; // the band filter turns unstable above a sixth of the sample rate
constexpr float BAND_DAMPING = 0.7f;
constexpr float BEND_SECONDS = 0.03f;
constexpr float VIBRATO_HZ = 5;
constexpr float VIBRATO_ONSET_SECONDS = 0.5f;

// clang-format off
const std::vector<Instrument> INSTRUMENTS = {
    {.Name = u"block", .Attack = 0.0006f, .Partials = {{1, 1, 0.018f}, {1.58f, 0.4f, 0.011f}, {2.76f, 0.2f, 0.006f}},
     .Breath = {2, 0.5f, 0.004f}},
    {.Name = u"tap", .Attack = 0.001f, .Partials = {{1, 1, 0.055f}, {3.98f, 0.2f, 0.016f}}, .Breath = {2, 0.15f, 0.004f}},
    {.Name = u"marimba", .Attack = 0.002f, .Partials = {{1, 1, 0.22f}, {3.98f, 0.25f, 0.05f}, {9.2f, 0.05f, 0.015f}},
     .Breath = {3, 0.08f, 0.005f}},
    {.Name = u"bell", .Attack = 0.0015f,
     .Partials = {{1, 1, 0.3f}, {1.003f, 0.3f, 0.34f}, {2, 0.25f, 0.18f}, {2.76f, 0.14f, 0.1f}, {5.4f, 0.06f, 0.04f}}},
    {.Name = u"chime", .Attack = 0.001f, .Partials = {{1, 1, 0.12f}, {2.76f, 0.12f, 0.05f}, {5.4f, 0.04f, 0.02f}}},
    {.Name = u"koto", .Attack = 0.002f,
     .Partials = {{1, 0.8f, 0.42f}, {2.001f, 0.5f, 0.28f}, {3.004f, 0.32f, 0.19f}, {4.009f, 0.14f, 0.13f},
                  {5.016f, 0.06f, 0.09f}, {6.03f, 0.09f, 0.06f}, {7.04f, 0.06f, 0.04f}, {8.06f, 0.03f, 0.03f}},
     .Breath = {5, 0.15f, 0.004f}, .Bend = 0.006f},
    {.Name = u"bass", .Attack = 0.006f, .Partials = {{1, 1, 0.45f}, {2, 0.5f, 0.3f}, {3, 0.2f, 0.16f}, {4, 0.08f, 0.1f}}},
    {.Name = u"taiko", .Attack = 0.002f,
     .Partials = {{1, 1, 0.16f}, {1.59f, 0.5f, 0.1f}, {2.14f, 0.4f, 0.07f}, {2.92f, 0.25f, 0.05f}},
     .Breath = {6, 1.2f, 0.02f}, .Bend = 0.45f},
    {.Name = u"flute", .Attack = 0.05f, .Partials = {{1, 1, 4}, {2, 0.2f, 3}, {3, 0.08f, 2}},
     .Breath = {2, 0.1f, 0.3f}, .Bend = -0.02f, .Vibrato = 0.005f, .Release = 0.05f},
    {.Name = u"pad", .Attack = 0.7f, .Partials = {{1, 1, 8}, {1.004f, 0.5f, 8}, {2, 0.15f, 5}}, .Release = 0.3f},
    {.Name = u"brush", .Attack = 0.03f, .Partials = {}, .Breath = {1, 1, 0.03f, -2}},
    {.Name = u"wind", .Attack = 0.25f, .Partials = {}, .Breath = {1, 1, 0.075f, 7}},
};
// clang-format on

size_t samplesIn(float seconds)
{
    return static_cast<size_t>(seconds * SAMPLE_RATE);
}

/// How many cycles the fundamental has gone through at each sample.
std::vector<double> cyclesOf(const Instrument& instrument, float frequency, size_t length)
{
    std::vector<double> cycles(length);
    double total = 0;
    for (size_t i = 0; i < length; ++i) {
        const float time = static_cast<float>(i) * SAMPLE_TIME;
        // With a bend of 0.45, a note of 100 Hz starts at 145 Hz and is down to about 117 Hz after
        // 0.03 seconds. A negative bend starts flat and rises.
        const float bend = instrument.Bend * std::exp(-time / BEND_SECONDS);
        // The vibrato grows over the first half second, so short notes stay almost straight.
        const float vibrato =
            instrument.Vibrato * std::min(time / VIBRATO_ONSET_SECONDS, 1.0f) * std::sin(2 * PI * VIBRATO_HZ * time);
        cycles[i] = total;
        // Summing the frequency sample by sample keeps the phase continuous while the pitch moves.
        // Multiplying the time by the current frequency would shift all the cycles already played.
        total += frequency * (1 + bend + vibrato) * SAMPLE_TIME;
    }
    return cycles;
}

void addPartial(std::vector<float>& note, const Instrument::Partial& partial, const std::vector<double>& cycles)
{
    const size_t length = std::min(note.size(), samplesIn(partial.Decay * DECAYS_TO_SILENCE));
    // A constant factor for each sample gives the same curve as exp(-time / Decay) without
    // computing an exponential every time.
    const float fall = std::exp(-SAMPLE_TIME / partial.Decay);
    float level = partial.Level;
    for (size_t i = 0; i < length; ++i, level *= fall)
        note[i] += level * static_cast<float>(std::sin(2 * std::numbers::pi * partial.Ratio * cycles[i]));
}

void addNoise(std::vector<float>& note, const Instrument::Noise& noise, float frequency)
{
    // Seeded by the note, so that every build sounds the same.
    std::minstd_rand source(static_cast<unsigned>(frequency));
    const size_t length = std::min(note.size(), samplesIn(noise.Decay * DECAYS_TO_SILENCE));
    float low = 0;
    float band = 0;
    for (size_t i = 0; i < length; ++i) {
        const float time = static_cast<float>(i) * SAMPLE_TIME;
        // The band glides by octaves: at 7 octaves per second its centre doubles every seventh of
        // a second, until the cap holds it.
        const float centre =
            std::min(frequency * noise.Ratio * std::exp2(noise.OctavesPerSecond * time), HIGHEST_BAND_HZ);
        const float tuning = 2 * std::sin(PI * centre * SAMPLE_TIME);
        // Scales the generator's output to between -1 and 1 by hand. The standard fixes the
        // numbers of minstd_rand but not those of its distributions, which may differ between
        // libraries.
        const float white = 2 * static_cast<float>(source()) / static_cast<float>(std::minstd_rand::max()) - 1;
        // A state-variable filter: `low` and `band` carry over from sample to sample, and `band`
        // must be computed from the `low` just updated, or the filter's stability limit changes.
        low += tuning * band;
        band += tuning * (white - low - BAND_DAMPING * band);
        note[i] += band * noise.Level * std::exp(-time / noise.Decay);
    }
}

} // namespace

const Instrument* Instrument::Find(QStringView name)
{
    const auto found = std::ranges::find(INSTRUMENTS, name, &Instrument::Name);
    // The table is constant and lives as long as the program, so a voice can keep this pointer
    // without owning anything.
    return found == INSTRUMENTS.end() ? nullptr : &*found;
}

std::vector<float> Instrument::Play(int pitch, float heldSeconds) const
{
    // Pitch 69 is the A at 440 Hz, and 12 semitones double the frequency: 57 gives 220 Hz, 81
    // gives 880 Hz.
    const float frequency = 440 * std::exp2(static_cast<float>(pitch - 69) / 12);
    float longestDecay = Breath.Decay;
    for (const Partial& partial : Partials)
        longestDecay = std::max(longestDecay, partial.Decay);
    // Only instruments with a release heed heldSeconds. A flute held for 1 second gets 1 + 7 *
    // 0.05 = 1.35 seconds, while a bell rings for 7 * 0.34 = 2.38 seconds however long it is held.
    std::vector<float> note(
        samplesIn(Release > 0 ? heldSeconds + Release * DECAYS_TO_SILENCE : longestDecay * DECAYS_TO_SILENCE));

    const std::vector<double> cycles = cyclesOf(*this, frequency, note.size());
    for (const Partial& partial : Partials) {
        if (partial.Ratio * frequency < HIGHEST_PARTIAL_HZ)
            addPartial(note, partial, cycles);
    }
    addNoise(note, Breath, frequency);

    for (size_t i = 0; i < note.size(); ++i) {
        const float time = static_cast<float>(i) * SAMPLE_TIME;
        // Half a cosine wave lifts the sum from 0 to full level, with one half reached midway, so
        // that neither partials nor noise start with a click.
        if (time < Attack)
            note[i] *= (1 - std::cos(PI * time / Attack)) / 2;
        // The exponent is 0 at the moment of letting go, so the fall joins the held part without a
        // step.
        if (Release > 0 && time > heldSeconds)
            note[i] *= std::exp((heldSeconds - time) / Release);
    }
    return note;
}

} // namespace content
