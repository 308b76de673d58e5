/// A light that runs along a kaku to show how it is written, and tells a mirror where it is.
#pragma once

#include "engine/draw/ParticleEmitter.h"
#include "handwriting/ink/ModelLine.h"

class DrawingMirror;

class StrokeTracer : public Graphic {
public:
    /// Red after a miss, blue for a hint.
    enum class TraceColor { RED, BLUE };

    /// `mirror` may be null; it gets positions from `frameCenter`.
    StrokeTracer(Graphic* parent, DrawingMirror* mirror, Vec2 frameCenter);

    /// Runs from `first` to the end of its kaku, calls `onFinished`, and goes once its trail has faded.
    void TraceStrokes(const StrokePathChecker& first, TraceColor color, float speed, Handler onFinished);

private:
    void traceLine(std::size_t index);

    DrawingMirror* mirror;
    Vec2 frameCenter;
    std::vector<ModelLine> lines;
    float traceSpeed = 1;
    Handler onTraceFinished;
    ParticleEmitter* trail = nullptr;
    int framesTraced = 0;
};
