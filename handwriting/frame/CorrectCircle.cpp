/*
 * Animates a brushed ring that grows along a fixed path, stands for a moment and then either fades
 * or stays. `Show` drives the sweep and the opacity from one clip, and `Draw` rebuilds the ribbon
 * from these two and the brush width. A kept ring remains at full opacity after its clip, until
 * `Fade` takes it away.
 */
#include "handwriting/frame/CorrectCircle.h"

#include "core/ParamTable.h"
#include "core/media/SoundEffectManager.h"
#include "engine/look/Theme.h"
#include "engine/view/CoordConverter.h"

#include <QtMath>

namespace {

struct CircleClip {
    float Seconds;
    float BrushWidth;
};
constexpr CircleClip FULL{0.9f, 0.062f};
constexpr CircleClip DUMMY{0.5f, 0.03f};
constexpr CircleClip DUMMY_QUICK{0.3f, 0.03f};

// Shares of a clip.
constexpr float SWEPT_AT = 0.35f;
// In the full clip of 0.9 s the ring is closed after 0.315 s, stands until 0.675 s and fades in
// the rest.
constexpr float FADING_FROM = 0.75f;

// As a hand draws it: clockwise from low on the left, a little further than once round, the end passing outside.
constexpr float START_DEGREES = 235;
constexpr float SWEEP_DEGREES = -385;
constexpr float START_RADIUS = 0.41f;
constexpr float END_RADIUS = 0.485f;
constexpr float TAPER_SHARE = 0.3f;
constexpr int NUM_STEPS = 96;

} // namespace

CorrectCircle::CorrectCircle(QObject* parent) : DrawSurface(parent)
{
    SetSortingLayer(SortingLayer::DrawContents, ParamTable::DRAW_CONTENTS_MESSAGE - 1);
}

void CorrectCircle::SetCenterOffset(float relativeWidth, Vec2 relativeOffset)
{
    // Both sides come from the panel's width, so the area stays square on a panel of any shape.
    const qreal side = relativeWidth * CoordConverter::PanelWidth();
    QRectF square(0, 0, side, side);
    square.moveCenter(CoordConverter::ConvRelPosToStagePos(relativeOffset));
    Set(area, square);
}

void CorrectCircle::Show(bool isDummy, bool isQuick, bool isKept)
{
    SoundEffectManager::Instance().PlaySoundEffect(IsOpponents ? SoundEffect::CorrectOpponent : SoundEffect::Correct);
    const CircleClip clip = !isDummy ? FULL : isQuick ? DUMMY_QUICK : DUMMY;
    brushWidth = clip.BrushWidth;
    // Back to the start before the ring counts as showing, or the full sweep of an earlier clip
    // could appear first.
    sweep = 0;
    Set(isShowing, true);
    const auto apply = [this, isKept](float t) {
        sweep = SmoothStep(Clamp01(t / SWEPT_AT));
        opacity = isKept ? 1 : Clamp01((1 - t) / (1 - FADING_FROM));
    };
    Animate(u"clip"_s, clip.Seconds, Easing::Linear, apply, [this] {
        // Cleared ahead of the handler, so that a handler may call `Fade`, which does nothing
        // while the ring is showing.
        Set(isShowing, false);
        RunHandler(OnCircleShownHandler);
    });
}

void CorrectCircle::Fade()
{
    if (isShowing || opacity <= 0)
        return;
    const float from = opacity;
    Animate(
        u"clip"_s, Theme::quickSeconds, Easing::Linear, [this, from](float t) { opacity = from * (1 - t); },
        [this] {
            opacity = 0;
            // `IsDrawn` depends on the opacity, which is assigned directly here, so its listeners
            // must be told.
            emit changed();
        });
}

void CorrectCircle::Draw(Drawing& drawing) const
{
    RibbonPath path;
    for (int step = 0; step <= NUM_STEPS; ++step) {
        // The step count is the same at any sweep; the points just lie closer together early on.
        // The full sweep ends at 235 - 385 = -150 degrees, 25 past a whole turn.
        const float t = sweep * static_cast<float>(step) / NUM_STEPS;
        const float angle = qDegreesToRadians(START_DEGREES + SWEEP_DEGREES * t);
        // The last 0.3 of the path thins to nothing: at t = 0.925 the root is 0.5, which halves
        // the width.
        const float pressure = Lerp(1, 0.75f, t) * std::sqrt(Clamp01((1 - t) / TAPER_SHARE));
        // The cube holds the radius back until late: halfway it has grown only from 0.41 to about
        // 0.419.
        path.push_back({Vec2{std::cos(angle), std::sin(angle)} * Lerp(START_RADIUS, END_RADIUS, t * t * t),
                        brushWidth * pressure});
    }
    drawing.Add(0, path, {.StartColor = Rgba::From(Theme::vermilion).Faded(opacity)});
}
