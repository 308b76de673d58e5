#include "tools/content/letters/BrushOutline.h"

namespace content {
namespace {

using enum SegmentKind;

/// Shares of the brush's width at the head, the quarters and the tail.
using Pressure = std::array<float, 5>;

/// Every corner has this width, so that the segments on both sides meet without a step.
constexpr float CORNER_PRESSURE = 1.04f;
constexpr float TIP_PRESSURE = 0.1f;

Pressure pressureOf(const Segment& segment)
{
    if (!segment.IsLastOfKaku)
        return segment.Kind == Yoko ? Pressure{1, 0.82f, 0.78f, 0.82f, 1} : Pressure{1.05f, 0.98f, 0.92f, 0.94f, 1};
    switch (segment.Kind) {
    case Yoko: return {1, 0.84f, 0.8f, 0.88f, 1.06f};
    case Tate: return {1.12f, 1, 0.95f, 0.95f, 0.92f};
    case Ten: return {0.55f, 0.8f, 1.02f, 1.16f, 1.2f};
    case NanameLeft: return {1.12f, 1.02f, 0.88f, 0.6f, TIP_PRESSURE};
    case NanameRight: return {0.55f, 0.76f, 1.04f, 1.36f, TIP_PRESSURE};
    case NanameRightUp: return {1.16f, 1.04f, 0.82f, 0.5f, TIP_PRESSURE};
    case Hane: return {1, 0.94f, 0.72f, 0.44f, TIP_PRESSURE};
    case Sonota: break;
    }
    const bool sweepsLeft = segment.Center.back().x < segment.Center.front().x;
    return {1.05f, 1, 0.95f, sweepsLeft ? 0.68f : 0.95f, sweepsLeft ? TIP_PRESSURE : 1};
}

/// A smooth curve through the five values.
float interpolate(const Pressure& pressure, float share)
{
    const float position = Clamp01(share) * 4;
    const int index = std::min(3, static_cast<int>(position));
    const float t = position - static_cast<float>(index);
    const float from = pressure[index];
    const float to = pressure[index + 1];
    const float slopeFrom = index > 0 ? (to - pressure[index - 1]) / 2 : to - from;
    const float slopeTo = index < 3 ? (pressure[index + 2] - from) / 2 : to - from;
    return Lerp(from, to, SmoothStep(t)) + t * (1 - t) * ((1 - t) * slopeFrom - t * slopeTo);
}

/// The judge measures the outline within 0.4 of a gate, and gates are narrow near a head. This fits the widest frame.
float maxWidthAt(float distanceFromHead)
{
    return 2 + 0.17f * distanceFromHead;
}

/// Where a line is nearly straight, a vertex every 3 units is enough; where it turns by more than 2.5° a step, one
/// on every step.
constexpr float STRAIGHT_VERTEX_SPACING = 3;
constexpr float MIN_TURN = 2.5f;

bool curvesAfter(std::span<const Vec2> center, int step)
{
    return FoldedAngleDifference(Vector2ToAngle(center[step + 1] - center[step]),
                                 Vector2ToAngle(center[step + 2] - center[step + 1])) > MIN_TURN;
}

} // namespace

float BrushWidth(std::span<const Segment> letter)
{
    constexpr float BOLDEST = 2.75f;
    constexpr float FINEST = 1.6f;
    constexpr float SPARSE_LENGTH = 200;
    constexpr float DENSE_LENGTH = 850;
    float length = 0;
    for (const Segment& segment : letter)
        length += segment.Length();
    return Lerp(BOLDEST, FINEST, Clamp01((length - SPARSE_LENGTH) / (DENSE_LENGTH - SPARSE_LENGTH)));
}

std::vector<Vec2> MakeOutline(const Segment& segment, float brushWidth)
{
    Pressure pressure = pressureOf(segment);
    if (!segment.IsFirstOfKaku)
        pressure.front() = CORNER_PRESSURE;
    if (!segment.IsLastOfKaku)
        pressure.back() = CORNER_PRESSURE;

    const std::vector<Vec2>& center = segment.Stored;
    const int last = static_cast<int>(center.size()) - 1;
    const float length = GetTotalLength(center);
    const int straightStride =
        std::max(1, static_cast<int>(std::lround(STRAIGHT_VERTEX_SPACING * static_cast<float>(last) / length)));
    std::vector<Vec2> left;
    std::vector<Vec2> right;
    const auto addPair = [&](int step, float along) {
        const float share = (static_cast<float>(step) + along) / static_cast<float>(last);
        const float width = std::min(brushWidth * interpolate(pressure, share), maxWidthAt(share * length));
        const Vec2 middle = Lerp(center[step], center[step + 1], along);
        const Vec2 side = (center[step + 1] - center[step]).Normalized().Perpendicular() * (width / 2);
        left.push_back(middle + side);
        right.push_back(middle - side);
    };

    // Gates lie on the centre points. A vertex there would be counted twice, so all lie between them or beyond.
    constexpr float OVERHANG = 0.3f;
    addPair(0, -OVERHANG);
    for (int step = 0; step < last - 1; ++step) {
        if (step % straightStride == straightStride - 1 || curvesAfter(center, step))
            addPair(step, 0.5f);
    }
    addPair(last - 1, 1 + OVERHANG);
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

} // namespace content
