// Run it under a display (tools/with-display): without one no ink is drawn.
#include "engine/scene/FrameClock.h"
#include "tests/harness/Game.h"
#include "tests/harness/Handwriting.h"
#include "tests/harness/Player.h"
#include "tests/harness/QuizMoves.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

/// Every frame of writing a 16-stroke kanji on the quiz screen: input, judging and drawing.
void FrameWhileWriting(benchmark::State& state)
{
    Game game;
    game.Boot();
    Player::StartCourse(Player::GradeCourse(Grade::Eight_N3, u"橋"_s));
    LetterFrame& frame = Player::FindOpenFrame();
    game.Render();

    std::vector<double> milliseconds;
    QElapsedTimer timer;
    const QObject context;
    QObject::connect(&FrameClock::Instance(), &FrameClock::frameEnded, &context, [&] {
        game.Render();
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        timer.start();
    });
    for ([[maybe_unused]] auto iteration : state) {
        timer.start();
        Player::WriteLetter(frame);
    }

    std::ranges::sort(milliseconds);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frames"] = static_cast<double>(milliseconds.size());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(FrameWhileWriting)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
