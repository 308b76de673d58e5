/*
 * Measures two operations on well-filled settings: counting the memorized kanji, and migrating
 * from local to cloud. Each benchmark builds its player before the loop, so filling the store is
 * not timed.
 */
#include "core/CoreServices.h"
#include "tests/support/EngineTest.h"

#include <benchmark/benchmark.h>

namespace {

/// A player who has been judged on every kanji, in writing and in reading.
struct Veteran {
    Veteran()
    {
        // Chosen before the letters are listed, so that the list is made under this assignment.
        core.settings.SetValue(u"KANJI_GRADE_ASSIGNMENT"_s, u"KANJI_GRADE_ASSIGNMENT_POST2020"_s);
        for (const QChar kanji : core.kanji.Grades.GetAllLetters()) {
            core.settings.SetKanjiWeakScore(kanji, false, 0);
            core.settings.SetKanjiWeakScore(kanji, true, 1);
        }
    }

    // The order matters: the folder must exist before the engine, and outlive it.
    QTemporaryDir profile;
    EngineServices engine{TestEngineOptions(profile)};
    CoreServices core;
};

void CountMemorizedKanji(benchmark::State& state)
{
    const Veteran player;
    for (auto _ : state)
        benchmark::DoNotOptimize(player.core.settings.GetTotalNumMemorizedLetters(false));
}
BENCHMARK(CountMemorizedKanji)->Unit(benchmark::kMillisecond);

void MoveAccountKeys(benchmark::State& state)
{
    Veteran player;
    for (auto _ : state)
        player.core.settings.MigrateSettings(MigrateType::LocalToCloud);
}
BENCHMARK(MoveAccountKeys)->Unit(benchmark::kMillisecond);

} // namespace
