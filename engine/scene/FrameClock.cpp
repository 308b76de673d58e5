/*
 * Moves game time on in steps, from a timer in real time or from a caller in manual mode. Advance
 * adds the step, starts the objects that are due, updates them, then steps QML's animations
 * through the installed driver. Scene objects enter and leave the shared list themselves, even in
 * the middle of a frame.
 */
#include "engine/scene/FrameClock.h"

#include "engine/scene/SceneObject.h"

#include <QAbstractAnimation>
#include <QScopedValueRollback>

namespace {

constexpr int DEFAULT_FRAME_RATE = 60;
/// After a stall, time goes on from where it stopped instead of leaping.
constexpr float MAX_FRAME_SECONDS = 1.0f / 3;

/// Qt restarts its animation time whenever no animation runs; this one always does.
class EndlessAnimation : public QAbstractAnimation {
    // To Qt, -1 means no defined end, so the animation runs until stopped.
    int duration() const override { return -1; }
    void updateCurrentTime(int /*currentTime*/) override {}
};

} // namespace

/// Puts QML's animations, timers and flicks on the frame clock.
class FrameClock::AnimationDriver : public QAnimationDriver {
public:
    explicit AnimationDriver(const FrameClock& clock) : clock(clock)
    {
        install();
        endless.start();
    }

    // Counted from the driver's last start: started at 5000 ms, it answers 250 when the clock
    // reads 5250.
    qint64 elapsed() const override { return clock.Milliseconds() - startedAt; }

private:
    void start() override
    {
        startedAt = clock.Milliseconds();
        QAnimationDriver::start();
    }

    const FrameClock& clock;
    qint64 startedAt = 0;
    EndlessAnimation endless;
};

// The driver can read the clock while it is being built, so `time` must stay declared before
// `animations`.
FrameClock::FrameClock(Mode mode) : mode(mode), animations(std::make_unique<AnimationDriver>(*this))
{
    SetTargetFrameRate(DEFAULT_FRAME_RATE);
    if (mode == Mode::Manual)
        return;
    ticker.setTimerType(Qt::PreciseTimer);
    connect(&ticker, &QTimer::timeout, this, [this] {
        const float seconds = static_cast<float>(sinceLastFrame.nsecsElapsed()) * 1e-9f;
        // Restarted before the frame runs, so that the frame's own work counts towards the next
        // step.
        sinceLastFrame.start();
        // The first frame takes no time, and a stall of 2 seconds counts as a third of one.
        Advance(frameCount == 0 ? 0 : std::min(seconds, MAX_FRAME_SECONDS));
    });
    sinceLastFrame.start();
    ticker.start();
}

FrameClock::~FrameClock() = default;

void FrameClock::SetTargetFrameRate(int framesPerSecond)
{
    // Whole milliseconds: 60 frames per second gives 16. The rate must not be 0.
    ticker.setInterval(1000 / framesPerSecond);
}

template <class Visit>
void FrameClock::forEachObject(Visit visit)
{
    // By index: a visit may create objects, which are visited too.
    for (std::size_t i = 0; i < objects.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (objects[i])
            visit(*objects[i]);
    }
}

void FrameClock::Advance(float seconds)
{
    // A call from within a frame does nothing, and time does not move.
    if (isInFrame)
        return;
    const QScopedValueRollback inFrame(isInFrame, true);
    deltaTime = seconds;
    time += seconds;
    ++frameCount;

    emit frameStarted();
    // A separate pass, so that every start in it comes before the first update. An object created
    // during the updates starts in the next frame.
    forEachObject([](SceneObject& object) { object.startIfDue(); });
    forEachObject([seconds](SceneObject& object) { object.runFrame(seconds); });
    animations->advance();
    emit frameEnded();

    // Erasing earlier would shift the indexes during a visit and skip an object.
    std::erase(objects, nullptr);
}

void FrameClock::SetPaused(bool paused)
{
    if (std::exchange(isPaused, paused) == paused)
        return;
    forEachObject([paused](SceneObject& object) {
        if (object.hasStarted && object.IsActiveInHierarchy())
            object.OnApplicationPause(paused);
    });
    emit pausedChanged(paused);
}

void FrameClock::Quit()
{
    SetPaused(true);
    // Unlike the pause call, this also reaches objects that are inactive or have not started.
    forEachObject([](SceneObject& object) { object.OnApplicationQuit(); });
}

void FrameClock::RefreshObjects()
{
    forEachObject([](SceneObject& object) { emit object.changed(); });
}
