/*
 * Draws a dot whose diameter is animated up and down, as a solid core within a pale disc.
 */
#include "handwriting/ink/PulsingDot.h"

#include "engine/view/Camera.h"
#include "handwriting/ink/InkParticles.h"

namespace {

constexpr float SHRUNK_SHARE = 0.7f;
constexpr float CORE_SHARE = 0.45f;

} // namespace

PulsingDot::PulsingDot(Graphic* parent, Vec2 position, Rgba color, int order)
    : Graphic(parent), position(position), color(color), order(order)
{
}

void PulsingDot::SwellAndShrink(float diameter, float seconds, bool isPermanent, const Handler& onShrunk)
{
    const float full = diameter * Camera::DECORATION_SCALE;
    // Copies of the arguments start the next pulse, so a permanent dot also runs `onShrunk` once
    // in each pulse.
    const Handler again = [=, this] { SwellAndShrink(diameter, seconds, isPermanent, onShrunk); };
    const auto shrink = [=, this] {
        // With `seconds` at 1, the dot is full at 1 s, `onShrunk` runs at 1.7 s and the pulse ends
        // at 2 s.
        Invoke(u"shrunk"_s, SHRUNK_SHARE * seconds, onShrunk);
        Animate(
            u"pulse"_s, seconds, Easing::Smooth, [=, this](float t) { shownDiameter = full * (1 - t); },
            isPermanent ? again : DestroyHandler());
    };
    Animate(
        u"pulse"_s, seconds, Easing::Smooth, [=, this](float t) { shownDiameter = full * t; }, shrink);
}

void PulsingDot::Draw(Drawing& drawing) const
{
    const RibbonPath disc{{position, shownDiameter}};
    drawing.Add(order, disc, {.StartColor = color.Faded(0.3f)});
    // Added second so that the core lies over the pale disc.
    drawing.Add(order, disc, {.StartColor = color, .WidthFactor = CORE_SHARE});
}
