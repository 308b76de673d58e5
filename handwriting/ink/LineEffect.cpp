/*
 * Pulls a copied line together into one point while it fades, then destroys itself and tells its
 * caller.
 */
#include "handwriting/ink/LineEffect.h"

#include "handwriting/ink/InkMetrics.h"

LineEffect::LineEffect(Graphic* parent, RibbonPath path, RibbonStyle shape, Rgba color)
    : Graphic(parent), path(std::move(path)), shape(shape), color(color)
{
}

void LineEffect::ShrinkTo(Vec2 target, Handler onArrived)
{
    constexpr float FULL_SECONDS = 0.4f;
    constexpr float PLAYED_SHARE = 0.8f;

    // `start` keeps the points as they were, since `path` is overwritten at each step.
    const auto apply = [this, target, start = path](float played) {
        // The motion stops at t = 0.8 after 0.32 seconds, about nine tenths of the way, with the
        // opacity down to 0.6.
        const float t = played * PLAYED_SHARE;
        for (std::size_t i = 0; i < path.size(); ++i)
            path[i].Position = Lerp(start[i].Position, target, SmoothStep(t));
        opacity = 1 - t / 2;
    };
    Animate(u"effect"_s, PLAYED_SHARE * FULL_SECONDS, Easing::Linear, apply, [this, onArrived = std::move(onArrived)] {
        Destroy();
        RunHandler(onArrived);
    });
}

void LineEffect::Draw(Drawing& drawing) const
{
    RibbonStyle style = shape;
    style.StartColor = style.EndColor = color.Faded(opacity);
    drawing.Add(InkOrder::EMPHASIS, path, style);
}
