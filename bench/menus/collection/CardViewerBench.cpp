// Run it under a display (tools/with-display), so that frames are drawn as a player's are.
#include "core/kanji/KanjiGradeManager.h"
#include "core/settings/SettingManager.h"
#include "engine/scene/FrameClock.h"
#include "menus/home/MainPanel.h"
#include "tests/harness/CardMoves.h"
#include "tests/harness/Game.h"
#include "tests/harness/HomeMoves.h"
#include "tests/harness/Player.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int SWIPES = 12;

/// With every kanji in the library: the first opening up to its first drawn frame, then each frame of quick swipes.
void FullCardViewer(benchmark::State& state)
{
    Game game;
    game.Prepare = [] {
        Player::UseSchoolGrades();
        Player::FillLibrary(KanjiGradeManager::Instance().GetAllLetters());
    };
    game.Boot();
    game.Render();

    QElapsedTimer timer;
    const auto elapsedMs = [&] { return static_cast<double>(timer.nsecsElapsed()) / 1e6; };
    timer.start();
    MainPanel::Instance().OpenCardViewerPanel();
    RunFor(1.0f / 60);
    game.Render();
    state.counters["open_ms"] = elapsedMs();
    RunFor(1);
    game.Render();

    const QPointF middle = Player::CenterOf(u"cardList"_s);
    const QPointF reach(0, 400);
    std::vector<double> frames;
    const QObject context;
    QObject::connect(&FrameClock::Instance(), &FrameClock::frameEnded, &context, [&] {
        game.Render();
        frames.push_back(elapsedMs());
        timer.start();
    });
    for ([[maybe_unused]] auto iteration : state) {
        timer.start();
        for (int swipe = 0; swipe < SWIPES; ++swipe)
            Player::Drag(middle + reach, middle - reach);
    }

    std::ranges::sort(frames);
    state.counters["kanji"] = SettingManager::Instance().GetNumMyLibraryKanjiLetters();
    state.counters["scrolled"] = Player::Find(u"cardList"_s).property("contentY").toDouble();
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
}
BENCHMARK(FullCardViewer)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
