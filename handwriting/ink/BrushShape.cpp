#include "handwriting/ink/BrushShape.h"

#include <numbers>

namespace {

/// A press reaches about one width along the stroke and fades smoothly. It is deepest a little way in from the end,
/// where the brush has come down or is about to lift, and the end itself, where only its tip touches, is narrower: so
/// an end is rounded off the press rather than a round knob on it.
constexpr float PRESS_REACH = 1.1f;
constexpr float PRESS_DEPTH_AT = 0.6f;
constexpr float PRESS_END_REACH = 0.5f;

std::vector<float> distances(std::span<const RibbonPoint> line)
{
    std::vector<float> along{0};
    for (std::size_t i = 1; i < line.size(); ++i)
        along.push_back(along.back() + Distance(line[i - 1].Position, line[i].Position));
    return along;
}

} // namespace

Vec2 BrushShape::HeadSlant(float share)
{
    return Vec2{-1, 1}.Normalized() * share;
}

void BrushShape::Lay(std::span<RibbonPoint> line, const Pressure& pressure, End end, bool hasHead)
{
    constexpr float SWEEP_START = 0.7f;
    constexpr float SWEEP_TIP_SHARE = 0.08f;
    if (line.size() < 2)
        return;
    const std::vector<float> along = distances(line);
    const float length = along.back();
    const float widest = std::ranges::max(line, {}, &RibbonPoint::Width).Width;
    const float reach = PRESS_REACH * widest;
    if (length <= 0 || reach <= 0)
        return;
    const float deepest = PRESS_DEPTH_AT * widest;
    const auto press = [&](float distance) {
        const float x = (distance - deepest) / (distance < deepest ? PRESS_END_REACH * widest : reach);
        return std::exp(-x * x);
    };
    const float head = hasHead ? pressure.Head : 0;
    const float tail = end == End::Stop ? pressure.Tail : 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const float progress = along[i] / length;
        const float thinning = end == End::Hook ? std::pow(std::sin(std::numbers::pi_v<float> * progress), 2)
                               : hasHead        ? SmoothStep(progress)
                                                : 1;
        float& width = line[i].Width;
        width *=
            (1 + head * press(along[i])) * (1 - pressure.Thinning * thinning) * (1 + tail * press(length - along[i]));
        if (end == End::Sweep && progress > SWEEP_START)
            width = std::min(width, widest * Lerp(1.0f, SWEEP_TIP_SHARE, (progress - SWEEP_START) / (1 - SWEEP_START)));
    }
}

void BrushShape::LayDot(std::span<RibbonPoint> line)
{
    constexpr float HEAD_SHARE = 0.45f;
    constexpr float END_SHARE = 1.1f;
    constexpr float SWELL_SHARE = 0.8f;
    const std::vector<float> along = distances(line);
    if (along.back() <= 0)
        return;
    for (std::size_t i = 0; i < line.size(); ++i)
        line[i].Width *= Lerp(HEAD_SHARE, END_SHARE, SmoothStep(std::min(1.0f, along[i] / along.back() / SWELL_SHARE)));
}
