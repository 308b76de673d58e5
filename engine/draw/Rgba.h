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

/// A colour as the eye sees it: lightness from 0 to 1, and two axes of hue, green to red and blue to yellow.
struct Oklab {
    float L = 0;
    float A = 0;
    float B = 0;

    static Oklab From(Rgba color);
    /// Opaque; a colour beyond the screen's reach is brought back within it.
    Rgba ToRgba() const;
    float Chroma() const { return std::hypot(A, B); }
    /// In degrees.
    float Hue() const;
};

/// `share` of the way from `from` toward the tint `to`, as a tint deepens rather than greys: the lightness moves
/// evenly while the tint's colour comes early, in the tint's own hue from the start, so that ink of any colour on its
/// way to a bright tint is a deep shade of the tint and never a muddy grey or olive. The opacity moves evenly too.
Rgba TintMix(Rgba from, Rgba to, float share);
