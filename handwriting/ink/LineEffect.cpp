#include "handwriting/ink/LineEffect.h"

#include "handwriting/ink/InkMetrics.h"

LineEffect::LineEffect(Graphic* parent, RibbonPath path, RibbonStyle shape, Rgba color)
    : Graphic(parent), path(std::move(path)), shape(shape), color(color)
{
}

void LineEffect::Tint(float seconds)
{
    // The colour arrives at once, as if the ink took it up, and lets go more slowly.
    constexpr float PEAK_OPACITY = 0.7f;
    constexpr float RISE_SHARE = 0.2f;

    order = InkOrder::EMPHASIS;
    opacity = 0;
    const auto apply = [this](float t) {
        opacity = PEAK_OPACITY * (t < RISE_SHARE ? t / RISE_SHARE : SmoothStep((1 - t) / (1 - RISE_SHARE)));
    };
    Animate(u"effect"_s, seconds, Easing::Linear, apply, DestroyHandler());
}

void LineEffect::Burn()
{
    constexpr float SECONDS = 1.7f;
    constexpr float FULL_OPACITY = 0.9f;

    // The whole shape lets the ink through at once, so that no rim of ink shows around a shrinking core.
    order = InkOrder::EMPHASIS;
    Animate(
        u"effect"_s, SECONDS, Easing::Smooth, [this](float t) { opacity = FULL_OPACITY * (1 - t); }, DestroyHandler());
}

void LineEffect::ShrinkTo(Vec2 target, Handler onArrived)
{
    constexpr float FULL_SECONDS = 0.4f;
    constexpr float PLAYED_SHARE = 0.8f;

    order = InkOrder::EMPHASIS;
    const auto apply = [this, target, start = path](float played) {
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
    drawing.Add(order, path, style);
}
