/*
 * Writes a whole kaku by copying its connected segments first and then tracing the copies one
 * after another into a single `TraceLine`. Each segment's tween starts the next when it ends, and
 * the call past the last one finishes the line. A mirror, if given, is told of each segment's head
 * and then of the moving point.
 */
#include "handwriting/ink/StrokeTracer.h"

#include "engine/look/Theme.h"
#include "handwriting/ink/InkMetrics.h"
#include "handwriting/judge/StrokePathChecker.h"
#include "handwriting/pen/DrawingMirror.h"

namespace {

constexpr int FRAMES_PER_MIRROR_UPDATE = 2;
constexpr float LINGER_SECONDS = 1;

} // namespace

StrokeTracer::StrokeTracer(Graphic* parent, DrawingMirror* mirror, Vec2 frameCenter)
    : Graphic(parent), mirror(mirror), frameCenter(frameCenter)
{
}

void StrokeTracer::TraceStrokes(const StrokePathChecker& first, TraceColor color, float speed, Handler onFinished)
{
    for (const auto* stroke = &first; stroke; stroke = stroke->IsConnectedToNextStroke() ? stroke->Next : nullptr) {
        // All segments are moved by the first one's offset, so the kaku stays in one piece.
        lines.push_back(ModelLine::AsExpected(*stroke, first.RelocationOffset));
        // A hook needs a line to flick out of, so the first segment is never one.
        isHook.push_back(stroke != &first && stroke->IsStrokeHane);
    }
    traceSpeed = speed;
    onTraceFinished = std::move(onFinished);
    const bool isMiss = color == TraceColor::RED;
    trail = new TraceLine(this, Rgba::From(isMiss ? Theme::vermilion : Theme::hintCurrent),
                          isMiss ? InkOrder::MARKS : InkOrder::HINT_FRONT);
    const StrokePathChecker* last = &first;
    while (last->IsConnectedToNextStroke() && last->Next)
        last = last->Next;
    trail->SetEnd(last->IsStrokeHarai ? BrushShape::End::Sweep : BrushShape::End::Stop);
    traceLine(0);
}

void StrokeTracer::traceLine(std::size_t index)
{
    if (index == lines.size()) {
        trail->Finish();
        Invoke(u"linger"_s, LINGER_SECONDS, DestroyHandler());
        // Runs as soon as the line is written, while the tracer itself lingers for another second.
        RunHandler(onTraceFinished);
        return;
    }
    const float seconds = lines[index].TraceSeconds / traceSpeed;
    const RibbonPoint head = lines[index].At(0);
    // The head must be laid before `BeginHook`, which takes the trail's last point as the hook's
    // corner.
    trail->ExtendTo(head.Position, head.Width * INK_PER_PEN_WIDTH);
    if (isHook[index])
        trail->BeginHook();
    if (mirror)
        mirror->AddRemoteStrokeTraceParticle(seconds, head.Width, head.Position - frameCenter);

    const auto moveTo = [this, index](float t) {
        const RibbonPoint point = lines[index].At(t);
        trail->ExtendTo(point.Position, point.Width * INK_PER_PEN_WIDTH);
        // The count runs on across segments, so the mirror gets every second step of the whole
        // kaku.
        if (mirror && framesTraced++ % FRAMES_PER_MIRROR_UPDATE == 0)
            mirror->SetRemoteStrokeTraceParticleSizeAndPosition(point.Width, point.Position - frameCenter);
    };
    Tween(u"trace"_s, seconds, Easing::Linear, moveTo, [this, index] { traceLine(index + 1); });
}
