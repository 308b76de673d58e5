// From starting the shipped program to a home screen that takes taps, and the memory it holds by then.
// The budgets, on software OpenGL at 540 x 960, are 1.5 s and 350 MB.
#include "engine/Text.h"
#include "tests/harness/GameProcess.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Start {
    double Seconds;
    double Megabytes;
};

Start startGame(const QTemporaryDir& profile)
{
    QElapsedTimer timer;
    timer.start();
    GameProcess game(profile.path(), {540, 960});
    game.WaitForLog(u"Home screen is ready"_s);
    return {static_cast<double>(timer.elapsed()) / 1000, game.ResidentMegabytes()};
}

void StartToHomeScreen(benchmark::State& state, bool isFirstRun)
{
    for ([[maybe_unused]] auto iteration : state) {
        const QTemporaryDir profile;
        if (!isFirstRun)
            startGame(profile);
        const Start start = startGame(profile);
        state.SetIterationTime(start.Seconds);
        state.counters["resident_MB"] = start.Megabytes;
    }
}

void fiveStarts(benchmark::internal::Benchmark* starts)
{
    starts->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(StartToHomeScreen, FirstRun, true)->Apply(fiveStarts);
BENCHMARK_CAPTURE(StartToHomeScreen, LaterRun, false)->Apply(fiveStarts);

} // namespace
