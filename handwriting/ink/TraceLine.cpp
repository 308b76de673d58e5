#include "handwriting/ink/TraceLine.h"

#include "engine/look/Theme.h"
#include "handwriting/ink/InkMetrics.h"

namespace {

constexpr float HOLD_SECONDS = 0.5f;
constexpr float FADE_SECONDS = Theme::slowSeconds;
/// A guide, not ink: a little lighter than the writer's own.
constexpr float OPACITY = 0.9f;
/// Closer points than this share of the width would add nothing.
constexpr float MIN_STEP_SHARE = 0.1f;

} // namespace

TraceLine::TraceLine(Graphic* parent, Rgba color) : Graphic(parent), color(color) {}

void TraceLine::ExtendTo(Vec2 position, float width)
{
    if (isFinished || !position.IsFinite() || !(width > 0))
        return;
    if (!points.empty() && Distance(points.back().Position, position) < MIN_STEP_SHARE * width) {
        points.back().Width = width;
    } else {
        points.push_back({position, width});
    }
    emit redrawWanted();
}

void TraceLine::Finish()
{
    if (std::exchange(isFinished, true))
        return;
    Invoke(u"hold"_s, HOLD_SECONDS, [this] {
        Animate(
            u"fade"_s, FADE_SECONDS, Easing::Smooth, [this](float t) { opacity = 1 - t; }, DestroyHandler());
    });
}

void TraceLine::Draw(Drawing& drawing) const
{
    drawing.Add(InkOrder::MARKS, SmoothPath(points), {.StartColor = color.Faded(OPACITY * opacity)});
}
