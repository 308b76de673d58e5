#include "handwriting/ink/LineEffect.h"

#include "handwriting/ink/InkMetrics.h"

RibbonPath SliceOf(const RibbonPath& path, float from, float to)
{
    std::vector<float> along{0};
    for (std::size_t i = 1; i < path.size(); ++i)
        along.push_back(along.back() + Distance(path[i - 1].Position, path[i].Position));
    const float length = along.back();
    if (length <= 0 || (from <= 0 && to >= 1))
        return path;
    const auto at = [&](float share) {
        const float wanted = share * length;
        const auto next = std::ranges::lower_bound(along, wanted);
        const auto i =
            static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(next - along.begin(), 1, std::ssize(along) - 1));
        const float t = (wanted - along[i - 1]) / std::max(along[i] - along[i - 1], 1e-6f);
        return RibbonPoint{Lerp(path[i - 1].Position, path[i].Position, Clamp01(t)),
                           Lerp(path[i - 1].Width, path[i].Width, Clamp01(t))};
    };
    RibbonPath part{at(from)};
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (along[i] > from * length && along[i] < to * length)
            part.push_back(path[i]);
    }
    part.push_back(at(to));
    return part;
}

LineEffect::LineEffect(Graphic* parent, RibbonPath path, RibbonStyle shape, Rgba color)
    : Graphic(parent), path(std::move(path)), shape(shape), color(color)
{
}

void LineEffect::Sweep(float from, float seconds, Handler onCovered)
{
    order = InkOrder::EMPHASIS;
    const float start = Clamp01(from);
    const auto run = [this, start](float t) {
        shownFrom = start * (1 - t);
        shownTo = start + (1 - start) * t;
    };
    Animate(u"effect"_s, seconds, Easing::Smooth, run, [this, onCovered = std::move(onCovered)] {
        Destroy();
        RunHandler(onCovered);
    });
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
    // Where the effect stops short of an end it is rounded as wide as the stroke there, like ink that is still
    // spreading, and never cut square across the stroke.
    if (shownFrom > 0)
        style.Head = RibbonCap::Joint;
    if (shownTo < 1)
        style.Tail = RibbonCap::Joint;
    drawing.Add(order, SliceOf(path, shownFrom, shownTo), style);
}
