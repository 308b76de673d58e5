/// Fifty courses and ten battles in one run: memory must level off.
#include "core/kanji/KanjiGradeManager.h"
#include "tests/harness/BattleMoves.h"
#include "tests/harness/Game.h"
#include "tests/harness/HomeMoves.h"
#include "tests/harness/QuizMoves.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// The second field of statm is the resident size in pages, hence the page size: 50000 pages of
// 4096 bytes give 204.8. The unit is a million bytes.
double residentMegabytes()
{
    QFile statm(u"/proc/self/statm"_s);
    statm.open(QIODevice::ReadOnly);
    return statm.readAll().split(' ').value(1).toDouble() * static_cast<double>(getpagesize()) / 1e6;
}

void FiftyCoursesAndTenBattles(benchmark::State& state)
{
    using namespace Player;
    Game game;
    game.Prepare = UseSchoolGrades;
    game.Boot();
    const QString letters = KanjiGradeManager::Instance().GetAllLetters();
    for ([[maybe_unused]] auto run : state) {
        for (int course = 1; course <= 50; ++course) {
            // Each course takes the next five letters: course 1 those at 5 to 9, course 50 those
            // at 250 to 254.
            StartCourse(GradeCourse(Grade::Eight_N3, letters.mid(course * 5, 5)));
            AnswerAll();
            game.Render();
            FinishCourse();
            RunFor(1);
            // A battle follows courses 5, 10 and so on up to 50, which makes ten.
            if (course % 5 != 0)
                continue;
            StartRandomBattle();
            WriteUntil(IsBattleResultOpen);
            game.Render();
            FinishBattle();
            RunFor(1);
            game.Render();
            // Later battles overwrite the same counter, so it ends with the value after course 50.
            state.counters[course == 5 ? "MB_after_fifth" : "MB_after_last"] = residentMegabytes();
        }
    }
}
BENCHMARK(FiftyCoursesAndTenBattles)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
