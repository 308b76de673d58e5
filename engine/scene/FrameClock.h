/// The only source of time in the game. Each frame it steps every scene object and every QML animation by the same
/// amount: on its own in the game, by hand in a test, which can so play minutes in a moment and always the same way.
#pragma once

#include "engine/Service.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>
#include <vector>

class SceneObject;

class FrameClock : public QObject, public Service<FrameClock> {
    Q_OBJECT

public:
    enum class Mode { RealTime, Manual };

    explicit FrameClock(Mode mode);
    ~FrameClock() override;

    /// Seconds since the game started.
    double Time() const { return time; }
    qint64 Milliseconds() const { return static_cast<qint64>(time * 1000); }
    float DeltaTime() const { return deltaTime; }
    qint64 FrameCount() const { return frameCount; }
    bool IsManual() const { return mode == Mode::Manual; }

    void SetTargetFrameRate(int framesPerSecond);
    /// Runs one frame.
    void Advance(float seconds);

    /// The game went to the background or came back. Frames go on, so that a battle's link stays alive.
    void SetPaused(bool paused);
    /// The game is about to end; counts as a pause first.
    void Quit();
    /// Makes every object announce its properties again, for when the language changed under them.
    void RefreshObjects();

signals:
    void frameStarted();
    void frameEnded();
    void pausedChanged(bool paused);

private:
    friend class SceneObject;
    class AnimationDriver;

    template <class Visit>
    void forEachObject(Visit visit);

    Mode mode;
    double time = 0;
    float deltaTime = 0;
    qint64 frameCount = 0;
    bool isPaused = false;
    bool isInFrame = false;
    /// In order of creation. An object that dies leaves a null until the frame's end.
    std::vector<SceneObject*> objects;
    std::unique_ptr<AnimationDriver> animations;
    QTimer ticker;
    QElapsedTimer sinceLastFrame;
};
