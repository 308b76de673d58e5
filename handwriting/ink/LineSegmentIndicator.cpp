/*
 * Draws one straight line whose `presence`, between 0 and 1, scales both its width and its
 * opacity. ShowPath raises it and books the fade, which ends in destruction.
 */
#include "handwriting/ink/LineSegmentIndicator.h"

#include "engine/view/Camera.h"
#include "handwriting/ink/InkMetrics.h"

namespace {

constexpr float WIDTH = 0.07f * Camera::DECORATION_SCALE;
constexpr float FADE_SECONDS = 0.25f;
constexpr float FULL_WIDTH_FACTOR = 1.25f;
constexpr float FULL_OPACITY = 0.625f;

} // namespace

LineSegmentIndicator::LineSegmentIndicator(Graphic* parent, Rgba color) : Graphic(parent), color(color) {}

void LineSegmentIndicator::ShowPath(Vec2 from, Vec2 to, float displayTime, float widthFactor)
{
    path = {{from, widthFactor * WIDTH}, {to, widthFactor * WIDTH}};
    Animate(u"fade"_s, FADE_SECONDS, Easing::Linear, [this](float t) { presence = t; });
    // The wait includes the growing: a display time of 1 starts the fade after 1.25 seconds.
    Invoke(u"FadeOut"_s, FADE_SECONDS + displayTime, [this] { FadeOut(); });
}

void LineSegmentIndicator::FadeOut()
{
    // The booked call still comes after an early one, and ends here.
    if (std::exchange(isFadingOut, true))
        return;
    // Fades from the presence reached so far, so a mark cut short at 0.4 does not jump to full
    // first.
    Animate(
        u"fade"_s, FADE_SECONDS, Easing::Linear, [this, from = presence](float t) { presence = from * (1 - t); },
        DestroyHandler());
}

void LineSegmentIndicator::Draw(Drawing& drawing) const
{
    drawing.Add(InkOrder::MARKS, path,
                {.StartColor = color.Faded(FULL_OPACITY * presence), .WidthFactor = FULL_WIDTH_FACTOR * presence});
}
