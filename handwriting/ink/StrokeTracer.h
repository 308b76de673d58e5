/// Writes a kaku as a clean line, to show how it goes, and tells a mirror where its head is.
#pragma once

#include "handwriting/ink/ModelLine.h"
#include "handwriting/ink/TraceLine.h"

class DrawingMirror;

class StrokeTracer : public Graphic {
public:
    /// Vermilion over the ink after a miss. A hint's is the next kaku of the model's shape, in the colour that the
    /// shape gives the current kaku, under the ink: the strokes already written lie over it, where it meets them.
    enum class TraceColor { RED, BLUE };

    /// `mirror` may be null; it gets positions from `frameCenter`.
    StrokeTracer(Graphic* parent, DrawingMirror* mirror, Vec2 frameCenter);

    /// Runs from `first` to the end of its kaku, calls `onFinished`, and goes once its line has faded.
    void TraceStrokes(const StrokePathChecker& first, TraceColor color, float speed, Handler onFinished);

private:
    void traceLine(std::size_t index);

    DrawingMirror* mirror;
    Vec2 frameCenter;
    std::vector<ModelLine> lines;
    std::vector<bool> isHook;
    float traceSpeed = 1;
    Handler onTraceFinished;
    TraceLine* trail = nullptr;
    int framesTraced = 0;
};
