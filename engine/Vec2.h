/// A point or direction in the plane, in single precision, y up.
#pragma once

#include <algorithm>
#include <cmath>

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // A zero divisor gives infinities or NaN, which IsFinite detects.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    // Compares exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;

    // Spares the square root where lengths are only compared.
    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
    /// Turned a quarter counterclockwise.
    constexpr Vec2 Perpendicular() const { return {-y, x}; }
    /// Of length 1, or zero when too short to have a direction.
    Vec2 Normalized() const
    {
        const float length = Length();
        // The threshold also keeps a zero vector from being divided by zero.
        return length > 1e-5f ? *this / length : Vec2{};
    }
};

constexpr Vec2 operator*(float factor, Vec2 v)
{
    return v * factor;
}
// Positive when the two point broadly the same way, zero at a right angle, negative when they
// oppose.
constexpr float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies counterclockwise of a, zero when they are parallel: {1, 0} and {0, 1} give
// 1, and swapped they give -1.
constexpr float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}
inline float Distance(Vec2 a, Vec2 b)
{
    return (a - b).Length();
}
// `t` is not clamped, so values outside 0 to 1 extrapolate: from 10 to 20, a `t` of 1.5 gives 25
// in each coordinate.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}
constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}
/// 3t² − 2t³: starts and ends at rest.
constexpr float SmoothStep(float t)
{
    return Clamp01(t * t * (3 - 2 * t));
}
