#include "tools/content/letters/CenterLine.h"

#include "handwriting/model/StrokeClasses.h"
#include "tools/content/common/Polyline.h"

namespace content {
namespace {

constexpr float SMOOTHING_SIGMA = 6; ///< In points of the drawing.

/// Beyond its ends the line is continued by its own image, turned half around, which keeps the ends in place.
Vec2 mirroredAt(std::span<const Vec2> line, int index)
{
    const int last = static_cast<int>(line.size()) - 1;
    if (index < 0)
        return line.front() * 2 - mirroredAt(line, -index);
    return index > last ? line.back() * 2 - mirroredAt(line, 2 * last - index) : line[index];
}

std::vector<Vec2> smoothed(std::span<const Vec2> line)
{
    constexpr int REACH = static_cast<int>(3 * SMOOTHING_SIGMA);
    std::array<float, 2 * REACH + 1> weights{};
    float total = 0;
    for (int k = -REACH; k <= REACH; ++k)
        total += weights[k + REACH] = std::exp(-static_cast<float>(k * k) / (2 * SMOOTHING_SIGMA * SMOOTHING_SIGMA));

    std::vector<Vec2> result(line.size());
    for (int i = 0; i < std::ssize(line); ++i) {
        for (int k = -REACH; k <= REACH; ++k)
            result[i] += mirroredAt(line, i + k) * (weights[k + REACH] / total);
    }
    return result;
}

} // namespace

std::vector<Vec2> MakeCenterLine(std::span<const Vec2> piece, PointSpacing spacing)
{
    const std::vector<Vec2> line = smoothed(piece);
    const int count = static_cast<int>(std::lround(PolylineLength(line) / spacing.Spacing)) + 1;
    return Respaced(line, std::max(count, spacing.MinPoints));
}

std::vector<Vec2> Respaced(std::span<const Vec2> line, int count)
{
    std::vector<Vec2> center = ResampleByCount(line, count);
    // The gates beyond the tail continue the last two steps; if those differ, they cross the last real gate.
    const size_t last = center.size() - 1;
    center[last - 1] = Lerp(center[last - 2], center[last], 0.5f);
    return center;
}

Vec2 StraighteningStretch(std::span<const Vec2> center)
{
    constexpr float MAX_STORED_BEND = 55;
    constexpr std::array<Vec2, 7> STRETCHES{{{1, 1}, {2, 1}, {1, 2}, {4, 1}, {1, 4}, {8, 1}, {1, 8}}};
    const auto isStraightened = [&](Vec2 stretch) {
        std::vector<Vec2> stretched;
        for (const Vec2 point : center)
            stretched.push_back(ScalePerAxis(point, stretch));
        // Not folded, because the judge does not fold it.
        return std::abs(AverageHeadAngle(stretched) - AverageTailAngle(stretched)) <= MAX_STORED_BEND;
    };
    const auto* found = std::ranges::find_if(STRETCHES, isStraightened);
    return found != STRETCHES.end() ? *found : STRETCHES.front();
}

float Bend(std::span<const Vec2> center)
{
    return FoldedAngleDifference(AverageHeadAngle(center), AverageTailAngle(center));
}

} // namespace content
