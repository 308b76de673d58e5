#include "handwriting/ink/TraceLine.h"

#include "core/tools/ToolManager.h"
#include "engine/look/Theme.h"
#include "handwriting/ink/HookShape.h"
#include "handwriting/ink/InkMetrics.h"
#include "handwriting/ink/PenTexture.h"

namespace {

constexpr float HOLD_SECONDS = 0.5f;
constexpr float FADE_SECONDS = Theme::slowSeconds;
/// A guide, not ink: a little lighter than the writer's own, as if a tenth of the paper showed through. It is opaque
/// all the same, so that where the line folds on itself, as at a hook's corner, it is no darker.
constexpr float PAPER_SHARE = 0.1f;
/// Closer points than this share of the width would add nothing.
constexpr float MIN_STEP_SHARE = 0.1f;

} // namespace

TraceLine::TraceLine(Graphic* parent, Rgba color, int order)
    : Graphic(parent), color(Lerp(color, Rgba::From(Theme::card), PAPER_SHARE)), order(order)
{
    // The model is shown as the default pen writes it.
    if (const PenTexture pen = PenTexture::Load(ToolManager::DEFAULT_PEN_TYPE_NAME); pen.IsBrush) {
        pressure = {pen.HeadPress, pen.Thinning, pen.TailPress};
        headSlant = BrushShape::HeadSlant(pen.HeadSlant);
    }
}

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

void TraceLine::BeginHook()
{
    if (!points.empty())
        hookStart = points.size() - 1;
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
    RibbonPath line = points;
    const bool hasHook = hookStart && *hookStart + 1 < line.size();
    BrushShape::Lay(std::span(line).first(hasHook ? *hookStart + 1 : line.size()), pressure,
                    hasHook ? BrushShape::End::Hook : end, true);
    if (hasHook) {
        const HookShape::Lift lift = HookShape::Flick(std::span(line).subspan(*hookStart),
                                                      HookShape::InTo(line, *hookStart), line[*hookStart].Width);
        line = BendCorners(line, std::array{*hookStart}, HookShape::CORNER_RADIUS);
        HookShape::HoldInnerEdge(line, lift);
    }
    drawing.Add(order, SmoothPath(line), {.StartColor = color.Faded(opacity), .HeadSlant = headSlant});
}
