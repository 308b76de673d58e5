/*
 * Measures polylines and walks along them to place new points at equal distances.
 */
#include "tools/content/common/Polyline.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

float stepLength(std::span<const Vec2> line, size_t from)
{
    return Distance(line[from], line[from + 1]);
}

} // namespace

float PolylineLength(std::span<const Vec2> line)
{
    float length = 0;
    for (size_t i = 0; i + 1 < line.size(); ++i)
        length += stepLength(line, i);
    return length;
}

std::vector<Vec2> ResampleByCount(std::span<const Vec2> line, int count)
{
    // `count` points leave `count` - 1 gaps, hence at least two points.
    const float spacing = PolylineLength(line) / static_cast<float>(count - 1);
    std::vector<Vec2> points{line.front()};
    size_t step = 0;
    float stepStart = 0;
    for (int i = 1; i < count - 1; ++i) {
        const float distance = spacing * static_cast<float>(i);
        // Stops at the last segment at the latest, so a rounding error cannot run past the end.
        while (step + 2 < line.size() && stepStart + stepLength(line, step) < distance)
            stepStart += stepLength(line, step++);
        const float length = stepLength(line, step);
        const float share = length > 0 ? (distance - stepStart) / length : 0;
        points.push_back(line[step] + (line[step + 1] - line[step]) * share);
    }
    points.push_back(line.back());
    return points;
}

std::vector<Vec2> ResampleBySpacing(std::span<const Vec2> line, float spacing)
{
    // A length of 10.2 at spacing 0.5 gives 20 gaps and 21 points. A line shorter than the spacing
    // still keeps both ends.
    return ResampleByCount(line, std::max(2, static_cast<int>(std::lround(PolylineLength(line) / spacing)) + 1));
}

} // namespace content
