// What the longest lists cost: 100 courses, and 300 questions in one of them.

#include "engine/view/Items.h"
#include "menus/mycourse/editors/MyCourseQuestionEntryOverviewDialog.h"
#include "menus/mycourse/hub/MyCourseOverviewDialog.h"
#include "tests/harness/Game.h"
#include "tests/harness/MyCourseMoves.h"
#include "tests/harness/Player.h"

#include <benchmark/benchmark.h>

namespace {

struct FullGame : Game {
    FullGame()
    {
        Boot();
        // All different, or a recycled row would have nothing to lay out again.
        QStringList sentences;
        for (int i = 0; i < ParamTable::NumMaxMyQuestionEntries; ++i)
            sentences << u"(姉,あね)の[誕,たん][生,じょう](日,び)に<br>(花,はな)を%1(本,ほん)おくる。"_s.arg(i);
        Course = Player::AddSentenceCourse({}, sentences);
        for (int i = 1; i < ParamTable::NUM_MAX_MY_COURSES; ++i)
            Player::AddKanjiCourse(QString::number(i), u"春夏秋冬花"_s);
        Player::Tap(u"HOME_TAB_MY_COURSES"_s);
        RunFor(1);
    }

    MyCoursePtr Course;
};

void layOutFrame()
{
    Step();
    Items::Settle(*Stage::Instance().Root());
}

void OpenEditorOf300Questions(benchmark::State& state)
{
    const FullGame game;
    MyCourseEditor& editor = MyCourseQuestionEntryOverviewDialog::Instance();
    for (auto _ : state) {
        editor.Edit(*game.Course);
        layOutFrame();
        state.PauseTiming();
        editor.Close();
        RunFor(0.5f);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenEditorOf300Questions)->Iterations(20)->Unit(benchmark::kMillisecond);

/// The dearest frame of a scroll: one in which a row comes into view.
void ScrollByOneQuestion(benchmark::State& state)
{
    const FullGame game;
    MyCourseQuestionEntryOverviewDialog::Instance().Edit(*game.Course);
    RunFor(1);
    QQuickItem& list = Player::Find(u"questions"_s);
    const qreal pitch = Player::Find(u"question1"_s).height() + list.property("spacing").toReal();
    for (auto _ : state) {
        list.setProperty("contentY", list.property("contentY").toReal() + pitch);
        layOutFrame();
    }
}
BENCHMARK(ScrollByOneQuestion)->Iterations(250)->Unit(benchmark::kMillisecond);

void MoveOneOf100Courses(benchmark::State& state)
{
    const FullGame game;
    MyCourseOverviewDialog& hub = MyCourseOverviewDialog::Instance();
    hub.Setup(game.Course);
    hub.Open();
    for (auto _ : state) {
        hub.OnIncrementButtonClicked();
        layOutFrame();
    }
}
BENCHMARK(MoveOneOf100Courses)->Iterations(99)->Unit(benchmark::kMillisecond);

} // namespace
