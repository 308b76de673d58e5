#include "handwriting/ink/HookShape.h"

#include <cmath>

namespace {

std::vector<float> distances(std::span<const RibbonPoint> line)
{
    std::vector<float> along{0};
    for (std::size_t i = 1; i < line.size(); ++i)
        along.push_back(along.back() + Distance(line[i - 1].Position, line[i].Position));
    return along;
}

} // namespace

Vec2 HookShape::InTo(std::span<const RibbonPoint> path, std::size_t corner)
{
    std::size_t back = corner;
    while (back > 0 && Distance(path[back].Position, path[corner].Position) < path[corner].Width)
        --back;
    return (path[corner].Position - path[back].Position).Normalized();
}

HookShape::Lift HookShape::Flick(std::span<RibbonPoint> hook, Vec2 in, float cornerWidth, float tipShare)
{
    // How the width closes: nearly straight, as a blade's edge, meeting the other at the tip.
    constexpr float CLOSING = 0.8f;
    // Half a width of a hook lies inside the line that it ends. A flick reaches out of it by more than a width, and
    // one drawn shorter is drawn out to that, by twice at most.
    constexpr float LEAST_LENGTH = 1.8f;
    constexpr float MOST_STRETCH = 2;
    std::vector<float> along = distances(hook);
    if (along.back() <= 0)
        return {};
    // A line that keeps its width to the end, as a road, turns into its hook rather than flicking.
    if (const float least = LEAST_LENGTH * cornerWidth; tipShare < 1 && along.back() < least) {
        const float stretch = std::min(least / along.back(), MOST_STRETCH);
        for (RibbonPoint& point : hook)
            point.Position = hook.front().Position + (point.Position - hook.front().Position) * stretch;
        along = distances(hook);
    }
    for (std::size_t i = 0; i < hook.size(); ++i)
        hook[i].Width = cornerWidth * Lerp(tipShare, 1.0f, std::pow(1 - along[i] / along.back(), CLOSING));
    // The inside of the turn, across the hook, is toward where the line came from.
    const Vec2 out = (hook.back().Position - hook.front().Position).Normalized();
    const Vec2 back = -in.Normalized();
    return {(back - out * Dot(back, out)).Normalized(), cornerWidth};
}

void HookShape::HoldInnerEdge(std::span<RibbonPoint> path, const Lift& lift)
{
    // Only the flick is narrower than its corner.
    constexpr float FULL = 0.999f;
    for (auto point = path.rbegin(); point != path.rend() && point->Width < FULL * lift.CornerWidth; ++point)
        point->Position += lift.Inner * ((lift.CornerWidth - point->Width) / 2);
}
