/*
 * Measures the two costs of judging handwriting: setting up a letter, and handling one pointer
 * sample. The second replays strokes made from the letter's own model through a PathDrawer and
 * times each call by itself, because an average would hide the slow samples that the 99th
 * percentile shows.
 */
#include "core/kanji/BushuManager.h"
#include "core/kanji/KanjiKakuManager.h"
#include "engine/Text.h"
#include "tools/trace/tracing/LetterTracer.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

/// The kanji with the most segments.
const QString HEAVIEST = u"鬱"_s;

struct Tables {
    KanjiKakuManager Kakus;
    BushuManager Radicals;
};

/// Budget: 5 ms, with reading and parsing the model.
void SetLetter(benchmark::State& state)
{
    const Tables tables;
    LetterPathChecker letter({}, TRAINING_FRAME_WIDTH);
    // Sets the letter once before the loop, so that the cost of the very first load is not
    // counted.
    letter.SetLetter(HEAVIEST);
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(letter.SetLetter(HEAVIEST));
}
BENCHMARK(SetLetter)->Unit(benchmark::kMillisecond);

/// Budget: 20 µs at the 99th percentile. Every pointer event counts, pen-down and pen-up included.
void JudgePointerSample(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const Tables tables;
    const LetterModel model = LetterModel::Load(HEAVIEST).value();
    InkListener ink;
    HintListener hints;
    BonusListener bonuses;
    WritingListener writing;
    LetterPathChecker letter({}, TRAINING_FRAME_WIDTH);
    letter.SetLetter(model);
    PathDrawer drawer(letter, {ink, hints, bonuses, writing}, {});

    std::vector<double> microseconds;
    // The clock is read again before the result is stored, so growing the vector does not count
    // towards a sample.
    const auto feed = [&](Vec2 position, bool isPressed) {
        const Clock::time_point start = Clock::now();
        drawer.HandlePointer(position * TRAINING_FRAME_WIDTH, isPressed);
        microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    };
    const std::vector<PenStroke> strokes = ModelStrokes(model);
    for ([[maybe_unused]] const auto iteration : state) {
        // Clears the last round's writing outside feed, so it adds no sample.
        drawer.ResetAllDrawnPaths();
        for (const PenStroke& stroke : strokes) {
            for (const Vec2 position : PointerPositions(stroke, TraceOptions().Speed))
                feed(position, true);
            // The pen-up is a sample too; its position is just zero.
            feed({}, false);
        }
    }
    // A miss means that the strokes were not accepted as written, so the times would not be those
    // of clean writing.
    if (drawer.GetNumMisses() > 0)
        state.SkipWithError("the letter was not written cleanly");
    // Both counters pick by index and need sorted values: of 1000 samples, they take those at 500
    // and 990.
    std::ranges::sort(microseconds);
    state.counters["median_us"] = microseconds[microseconds.size() / 2];
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
}
BENCHMARK(JudgePointerSample)->Unit(benchmark::kMicrosecond);

} // namespace
