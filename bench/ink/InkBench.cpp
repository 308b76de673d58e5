// What writing costs. Run it under tools/with-display: without OpenGL no ink is drawn.

#include "core/tools/ToolManager.h"
#include "engine/storage/Resources.h"
#include "tests/harness/BareFrames.h"
#include "tests/harness/Game.h"
#include "tests/harness/Handwriting.h"
#include "tests/harness/Player.h"

#include <QImageReader>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

constexpr int NUM_PENS = 33;
constexpr int NUM_PAPERS = 18;

/// Processor time, so that waiting for the graphics driver or for other programs does not count.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

/// Writes the kanji with the most strokes. "game" runs from the pointer event until the scene graph has the frame's
/// geometry; "frame" adds the main thread's share of rendering, which for software OpenGL includes the vertex work.
void WriteHeaviestLetter(benchmark::State& state)
{
    Game game;
    game.Options.Engine.ScreenPixels = {720, 1280};
    game.Boot();
    const QString pen = ToolManager::Instance().GetToolTypeList(ToolCategory::Pen).at(state.range(0)).Type;
    BareFrames frames;
    double start = 0;
    std::vector<double> gameTimes;
    std::vector<double> frameTimes;
    const LetterFrame& frame = frames.Deploy(u"鬱"_s, {.Pen = pen});
    game.Render();
    QObject::connect(Stage::Instance().Window(), &QQuickWindow::afterSynchronizing, &frames,
                     [&] { gameTimes.push_back(threadMilliseconds() - start); });
    const auto playFrame = [&](void (*send)(QPointF), Vec2 position) {
        start = threadMilliseconds();
        send(Camera::Instance().WorldToStage(frame.GetPosition() + position * frame.MainFrameWidthPhys));
        Step();
        game.Render();
        frameTimes.push_back(threadMilliseconds() - start);
    };

    for (auto _ : state) {
        for (int kaku = 0; kaku < frame.GetNumTotalKaku(); ++kaku) {
            const std::vector<Vec2> positions = PointerPositions(Player::NextStroke(frame), Player::WRITING_SPEED);
            playFrame(Player::Press, positions.front());
            for (const Vec2 position : positions)
                playFrame(Player::MoveTo, position);
            playFrame(Player::Release, positions.back());
        }
    }
    if (!frame.GetLetterPathChecker().HasFinishedAllStrokes() || gameTimes.empty()) {
        state.SkipWithError("The letter was not written and drawn");
        return;
    }
    state.SetLabel(pen.toStdString());
    state.counters["game_p99_ms"] = percentile(gameTimes, 0.99);
    state.counters["frame_p50_ms"] = percentile(frameTimes, 0.5);
    state.counters["frame_p99_ms"] = percentile(frameTimes, 0.99);
}
BENCHMARK(WriteHeaviestLetter)->DenseRange(0, NUM_PENS - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Paid when a frame is set up, at the size of a phone's.
void RenderPaper(benchmark::State& state)
{
    Game game;
    game.Boot();
    const QString paper = ToolManager::Instance().GetToolTypeList(ToolCategory::Paper).at(state.range(0)).Type;
    for (auto _ : state) {
        QImageReader reader(Resources::FilePath(u"Papers/%1.svg"_s.arg(paper)));
        reader.setScaledSize({760, 760});
        benchmark::DoNotOptimize(reader.read());
    }
    state.SetLabel(paper.toStdString());
}
BENCHMARK(RenderPaper)->DenseRange(0, NUM_PAPERS - 1)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
