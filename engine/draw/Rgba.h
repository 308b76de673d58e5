/// A colour in four floats from 0 to 1, cheap enough to blend for every vertex.
#pragma once

#include "engine/Vec2.h"

#include <QColor>

struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Rgba FromBytes(float red, float green, float blue) { return {red / 255, green / 255, blue / 255}; }
    static Rgba From(const QColor& color) { return {color.redF(), color.greenF(), color.blueF(), color.alphaF()}; }

    constexpr Rgba Faded(float opacity) const { return {r, g, b, a * Clamp01(opacity)}; }
    constexpr bool operator==(const Rgba&) const = default;
};

constexpr Rgba Lerp(Rgba from, Rgba to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
