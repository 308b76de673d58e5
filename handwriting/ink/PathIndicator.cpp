/*
 * Shows one model segment as a ribbon whose look, a width factor and an opacity, is faded in and
 * out, while a separate traced share sets how far along the line it reaches. Both are only stored
 * by the animations; drawing cuts the line at the traced share, gives it the brush's widths and
 * then applies the look. Segments of one kaku can be linked, and then the first draws the others'
 * lines as part of its own.
 */
#include "handwriting/ink/PathIndicator.h"

#include "core/tools/ToolManager.h"
#include "engine/look/Theme.h"
#include "handwriting/ink/HookShape.h"
#include "handwriting/ink/InkMetrics.h"
#include "handwriting/ink/PenTexture.h"

namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr float QUICK_FADE_SECONDS = 0.25f;
constexpr float HOLD_SECONDS = 0.5f;

} // namespace

Rgba PathIndicator::PaletteColor(int colorId)
{
    const bool isKnown = colorId >= 0 && colorId < std::ssize(Theme::partColors);
    return Rgba::From(isKnown ? Theme::partColors[colorId] : Theme::vermilion);
}

PathIndicator::PathIndicator(Graphic* parent, ModelLine line, Rgba color, float strokeWidth, int order)
    : Graphic(parent), line(std::move(line)), color(color), strokeWidth(strokeWidth), order(order)
{
}

void PathIndicator::ShowPath(bool isPermanent, bool isImmediate, float immediateWidth)
{
    if (isImmediate) {
        look = {immediateWidth, 1};
        return;
    }
    fadeTo({1, 1}, FADE_SECONDS);
    // The wait counts from the call, so it includes the fade-in: the line is full after 0.5 s and
    // starts to go after 1 s.
    if (!isPermanent)
        Invoke(u"hide"_s, FADE_SECONDS + HOLD_SECONDS, [this] { HidePath(); });
}

void PathIndicator::HidePath()
{
    // Without this, a line hidden early would be hidden a second time when its timer ran out.
    CancelInvoke(u"hide"_s);
    // A narrower line goes sooner, at the same rate of shrinking: 0.5 s from full width, 0.35 s
    // from 0.7.
    fadeTo({}, FADE_SECONDS * look.Width, DestroyHandler());
}

void PathIndicator::EmphasizePath()
{
    look = {0.4f, 0};
    fadeTo({1.15f, 0.5f}, QUICK_FADE_SECONDS);
}

void PathIndicator::DeEmphasizePath()
{
    fadeTo({}, QUICK_FADE_SECONDS, DestroyHandler());
}

void PathIndicator::TracePath(float speed, Handler onTraced, std::function<void(float)> onProgress)
{
    // A new indicator has no width or opacity, so the look must be made full here for the trace to
    // be seen. `speed` divides the time and must be above 0.
    look = {1, 1};
    tracedShare = 0;
    Animate(
        u"trace"_s, line.TraceSeconds / speed, Easing::Linear,
        [this, onProgress = std::move(onProgress)](float t) {
            tracedShare = t;
            RunHandler(onProgress, t);
        },
        std::move(onTraced));
}

void PathIndicator::SetColor(Rgba newColor)
{
    color = newColor;
    emit redrawWanted();
}

void PathIndicator::SetOrder(int newOrder)
{
    order = newOrder;
    emit redrawWanted();
}

void PathIndicator::fadeTo(Look end, float seconds, Handler onEnd)
{
    // The look at the time of the call is the start, so a fade that follows a half-finished one
    // goes on from there without a jump.
    const auto apply = [this, end, start = look](float t) {
        look = {Lerp(start.Width, end.Width, t), Lerp(start.Opacity, end.Opacity, t)};
    };
    Animate(u"fade"_s, seconds, Easing::Linear, apply, std::move(onEnd));
}

void PathIndicator::LayAsBrush(const ModelBrush& shape)
{
    const PenTexture pen = PenTexture::Load(ToolManager::DEFAULT_PEN_TYPE_NAME);
    if (!pen.IsBrush)
        return;
    // Only a segment that begins a stroke gets the slanted entry; one that carries on from
    // another, or a drop, has none.
    brush = Brush{.Pressure = {pen.HeadPress, pen.Thinning, pen.TailPress},
                  .HeadSlant = shape.HasHead && !shape.IsDot ? BrushShape::HeadSlant(pen.HeadSlant) : Vec2{},
                  .Shape = shape};
    emit redrawWanted();
}

void PathIndicator::ContinueWith(PathIndicator* next)
{
    continuations.emplace_back(next);
    // This link stops `next` from drawing itself. It clears itself when this indicator is
    // destroyed, and `next` then draws its own line again. Later segments must be added here in
    // writing order, as drawing does not follow the continuations of `next`.
    next->continued = this;
    emit redrawWanted();
}

RibbonPath PathIndicator::shaped() const
{
    RibbonPath shown = line.UpTo(tracedShare);
    // The brush presses and tapers over lengths of the line's own width as it is drawn, so the widths are laid at
    // that size: a line shown heavier than ink, as a card's kanji at rest, keeps the same head, sweeps and drops,
    // rather than having its press hidden under its round ends.
    for (RibbonPoint& point : shown)
        point.Width *= INK_PER_PEN_WIDTH / 2 * strokeWidth;
    if (brush && brush->Shape.IsDot)
        BrushShape::LayDot(shown);
    else if (brush)
        BrushShape::Lay(shown, brush->Pressure, brush->Shape.End, brush->Shape.HasHead);
    return shown;
}

void PathIndicator::Draw(Drawing& drawing) const
{
    if (IsAlive(continued))
        return;
    RibbonPath shown = shaped();
    // A turn keeps the brush's corner as sharp as the ink's; a hook flicks out of it about its inner edge.
    std::vector<std::size_t> hookCorners;
    std::optional<HookShape::Lift> lift;
    for (const QPointer<PathIndicator>& next : continuations) {
        // A continuation whose trace has not begun has opacity 0 and is left out; beyond this test
        // its own look is not used.
        if (!IsAlive(next) || next->look.Opacity <= 0 || shown.empty())
            continue;
        const RibbonPath more = next->shaped();
        if (more.size() < 2)
            continue;
        const std::size_t corner = shown.size() - 1;
        const float cornerWidth = shown.back().Width;
        // The first point of `more` is the corner that `shown` already ends on, so it is dropped.
        // With 10 and 6 points the corner is 9 and the line has 15.
        shown.insert(shown.end(), more.begin() + 1, more.end());
        if (next->brush && next->brush->Shape.IsHook) {
            hookCorners.push_back(corner);
            lift = HookShape::Flick(std::span(shown).subspan(corner), HookShape::InTo(shown, corner), cornerWidth);
        }
    }
    if (!hookCorners.empty())
        shown = BendCorners(shown, hookCorners, HookShape::CORNER_RADIUS);
    if (lift)
        HookShape::HoldInnerEdge(shown, *lift);
    // Smoothing comes last because the corners above are indexes into the unsmoothed points.
    if (brush)
        shown = SmoothPath(shown);
    RibbonStyle style{.StartColor = color.Faded(look.Opacity), .WidthFactor = look.Width};
    if (brush)
        style.HeadSlant = brush->HeadSlant;
    drawing.Add(order, shown, style);
}
