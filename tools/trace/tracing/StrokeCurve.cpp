#include "tools/trace/tracing/StrokeCurve.h"

#include <algorithm>
#include <cmath>

namespace {

/// The longest straight piece of a drawn curve, in frame widths: well under a pixel of the small frame (1/366).
constexpr float CURVE_PIECE = 0.001f;
/// Points closer than this are one point, in frame widths.
constexpr float SAME_POINT = 1e-6f;

/// The knot step of the centripetal parametrisation.
float knotStep(Vec2 from, Vec2 to)
{
    return std::max(std::sqrt(Distance(from, to)), SAME_POINT);
}

/// The curve from `p1` to `p2` at `t`, 0 to 1, with their outer neighbours (Barry and Goldman's pyramid).
Vec2 catmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t)
{
    const float t1 = knotStep(p0, p1);
    const float t2 = t1 + knotStep(p1, p2);
    const float t3 = t2 + knotStep(p2, p3);
    const float u = Lerp(t1, t2, t);
    const auto mix = [&](Vec2 a, Vec2 b, float from, float to) { return Lerp(a, b, (u - from) / (to - from)); };
    const Vec2 a1 = mix(p0, p1, 0, t1);
    const Vec2 a2 = mix(p1, p2, t1, t2);
    const Vec2 a3 = mix(p2, p3, t2, t3);
    return mix(mix(a1, a2, 0, t2), mix(a2, a3, t1, t3), t1, t2);
}

} // namespace

PenStroke SmoothThrough(const PenStroke& points)
{
    PenStroke keys;
    for (const Vec2 point : points) {
        if (keys.empty() || Distance(keys.back(), point) > SAME_POINT)
            keys.push_back(point);
    }
    if (keys.size() < 3)
        return keys;

    // The ends continue straight, as if mirrored through the first and last points.
    const auto last = std::ssize(keys) - 1;
    const auto key = [&](std::ptrdiff_t i) {
        if (i < 0)
            return keys[0] * 2 - keys[1];
        if (i > last)
            return keys[last] * 2 - keys[last - 1];
        return keys[i];
    };
    PenStroke curve{keys.front()};
    for (std::ptrdiff_t i = 0; i < last; ++i) {
        const int pieces = std::max(1, static_cast<int>(std::ceil(Distance(keys[i], keys[i + 1]) / CURVE_PIECE)));
        for (int piece = 1; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            curve.push_back(catmullRom(key(i - 1), key(i), key(i + 1), key(i + 2), t));
        }
        curve.push_back(keys[i + 1]);
    }
    return curve;
}

PenStroke CutAtShare(const PenStroke& stroke, float share)
{
    float left = std::clamp(share, 0.0f, 1.0f) * GetTotalLength(stroke);
    PenStroke cut{stroke.front()};
    for (size_t i = 1; i < stroke.size(); ++i) {
        const float step = Distance(stroke[i - 1], stroke[i]);
        if (step >= left) {
            if (step > 0 && left > 0)
                cut.push_back(Lerp(stroke[i - 1], stroke[i], left / step));
            break;
        }
        cut.push_back(stroke[i]);
        left -= step;
    }
    return cut;
}

PenStroke TurnedAboutHead(PenStroke stroke, float degrees)
{
    const Vec2 head = stroke.front();
    for (Vec2& point : stroke)
        point = head + RotateVector2(point - head, degrees);
    return stroke;
}

float ChordLength(const PenStroke& stroke)
{
    return Distance(stroke.front(), stroke.back());
}
