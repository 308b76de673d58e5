#include "engine/draw/Rgba.h"

#include <cmath>
#include <numbers>

namespace {

float toLinear(float channel)
{
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float fromLinear(float channel)
{
    channel = Clamp01(channel);
    return channel <= 0.0031308f ? channel * 12.92f : 1.055f * std::pow(channel, 1 / 2.4f) - 0.055f;
}

} // namespace

Oklab Oklab::From(Rgba color)
{
    const float r = toLinear(color.r);
    const float g = toLinear(color.g);
    const float b = toLinear(color.b);
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
            1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
            0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

Rgba Oklab::ToRgba() const
{
    const float l = std::pow(L + 0.3963377774f * A + 0.2158037573f * B, 3.0f);
    const float m = std::pow(L - 0.1055613458f * A - 0.0638541728f * B, 3.0f);
    const float s = std::pow(L - 0.0894841775f * A - 1.2914855480f * B, 3.0f);
    return {fromLinear(4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s),
            fromLinear(-1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s),
            fromLinear(-0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s)};
}

float Oklab::Hue() const
{
    return std::atan2(B, A) * 180 / std::numbers::pi_v<float>;
}

Rgba TintMix(Rgba from, Rgba to, float share)
{
    if (share <= 0)
        return from;
    if (share >= 1)
        return to;
    const Oklab start = Oklab::From(from);
    const Oklab end = Oklab::From(to);
    // The hue goes as the square root of the share: half of it is there at a quarter of the way.
    const float hue = std::sqrt(share);
    const Rgba mixed =
        Oklab{Lerp(start.L, end.L, share), Lerp(start.A, end.A, hue), Lerp(start.B, end.B, hue)}.ToRgba();
    return {mixed.r, mixed.g, mixed.b, Lerp(from.a, to.a, share)};
}
