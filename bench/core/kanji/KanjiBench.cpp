/*
 * Measures two first loads: that of the kanji tables, and that of a course's question list. In
 * both, the object under test is created inside the timed loop, so every round begins with a new
 * one.
 */
#include "core/CoreServices.h"
#include "core/questions/QuestionLoader.h"
#include "tests/support/EngineTest.h"

#include <benchmark/benchmark.h>

namespace {

/// One lookup in each table, and the index of shared components.
void LoadAllKanjiTables(benchmark::State& state)
{
    const QString letter = u"海"_s;
    for ([[maybe_unused]] auto round : state) {
        // Creating and destroying the services is part of the measured time.
        const KanjiServices kanji;
        for (const auto assignment : {KanjiAssignment::Post2020, KanjiAssignment::Pre2020, KanjiAssignment::Jlpt})
            benchmark::DoNotOptimize(kanji.Grades.GetTable(assignment));
        // DoNotOptimize keeps the compiler from dropping a lookup whose result is not used.
        benchmark::DoNotOptimize(kanji.Kakus.GetKakuCount(letter));
        benchmark::DoNotOptimize(kanji.Yomigana.GetYomi(letter, YomiganaType::OnYomi));
        benchmark::DoNotOptimize(kanji.Translations.GetLetterTranslation(letter));
        benchmark::DoNotOptimize(kanji.Translations.GetWordTranslation(letter));
        benchmark::DoNotOptimize(kanji.Bushus.GetBushu(letter));
        benchmark::DoNotOptimize(kanji.Bushus.GetKanjiWithCommonSubRadical(letter));
        benchmark::DoNotOptimize(kanji.Words.GetWordEntry(letter));
        benchmark::DoNotOptimize(kanji.NgWords.IsWordNg(letter));
    }
}
BENCHMARK(LoadAllKanjiTables)->Unit(benchmark::kMillisecond);

/// With a new loader, which has to read the standard question file.
void LoadFirstCourse(benchmark::State& state)
{
    // Setup stays outside the loop and is not timed. The folder is declared first so that it
    // outlives the engine that works in it.
    const QTemporaryDir profile;
    const EngineServices engine(TestEngineOptions(profile));
    const CoreServices core;
    // The five letters are drawn at random but only once, so all rounds of a run load the same
    // course.
    const CourseParam course{.Classification = Classification::ByGrade,
                             .QuestionLetters = core.kanji.Grades.GetRandomLettersInGrade(Grade::Ten_N5, 5)};
    for ([[maybe_unused]] auto round : state) {
        QuestionLoader loader;
        loader.LoadSingleQuestionList(course, true);
        benchmark::DoNotOptimize(loader.ActiveEntries);
    }
}
BENCHMARK(LoadFirstCourse)->Unit(benchmark::kMillisecond);

} // namespace
