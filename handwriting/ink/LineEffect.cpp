#include "handwriting/ink/LineEffect.h"

#include "handwriting/ink/InkMetrics.h"

LineEffect::LineEffect(Graphic* parent, RibbonPath path, Rgba color)
    : Graphic(parent), path(std::move(path)), color(color)
{
}

void LineEffect::Spread()
{
    fadeAway(InkOrder::INK - 1, 0.5f, 3, 2.0f / 3);
}

void LineEffect::Burn()
{
    fadeAway(InkOrder::EMPHASIS, 1.7f, 0.5f, 1);
}

void LineEffect::fadeAway(int drawOrder, float seconds, float endWidthFactor, float fadedAt)
{
    order = drawOrder;
    const auto apply = [=, this](float t) {
        widthFactor = Lerp(1, endWidthFactor, t);
        opacity = 1 - t / fadedAt;
    };
    Animate(u"effect"_s, seconds, Easing::Linear, apply, DestroyHandler());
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
    drawing.Add(order, path, {.StartColor = color.Faded(opacity), .WidthFactor = widthFactor});
}
