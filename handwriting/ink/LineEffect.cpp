#include "handwriting/ink/LineEffect.h"

#include "engine/look/Theme.h"
#include "handwriting/ink/InkMetrics.h"

namespace {

/// The part of a path between two shares of its length.
RibbonPath slice(const RibbonPath& path, float from, float to)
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

} // namespace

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

void LineEffect::Sweep(float from, float seconds)
{
    constexpr float PEAK_OPACITY = 0.75f;
    order = InkOrder::EMPHASIS;
    opacity = PEAK_OPACITY;
    const float start = Clamp01(from);
    const auto run = [this, start](float t) {
        shownFrom = start * (1 - t);
        shownTo = start + (1 - start) * t;
    };
    Animate(u"effect"_s, seconds, Easing::Smooth, run, [this] {
        Animate(
            u"effect"_s, Theme::slowSeconds, Easing::Linear, [this](float t) { opacity = (1 - t) * PEAK_OPACITY; },
            DestroyHandler());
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
    // Where the effect stops short of an end it is cut square, like a wash that has not got there yet.
    if (shownFrom > 0)
        style.Head = RibbonCap::Flat;
    if (shownTo < 1)
        style.Tail = RibbonCap::Flat;
    drawing.Add(order, slice(path, shownFrom, shownTo), style);
}
