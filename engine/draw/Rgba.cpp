#include "engine/draw/Rgba.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

/// Below it a colour is a grey, whose hue means nothing.
constexpr float GREY_CHROMA = 0.02f;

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

namespace {

/// The linear red, green and blue of a colour, each below 0 or above 1 where the screen cannot show it.
std::array<float, 3> linearOf(const Oklab& color)
{
    const float l = std::pow(color.L + 0.3963377774f * color.A + 0.2158037573f * color.B, 3.0f);
    const float m = std::pow(color.L - 0.1055613458f * color.A - 0.0638541728f * color.B, 3.0f);
    const float s = std::pow(color.L - 0.0894841775f * color.A - 1.2914855480f * color.B, 3.0f);
    return {4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s,
            -1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s,
            -0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s};
}

bool isShown(const Oklab& color)
{
    constexpr float SLACK = 1e-4f;
    return std::ranges::all_of(linearOf(color), [](float c) { return c >= -SLACK && c <= 1 + SLACK; });
}

} // namespace

Rgba Oklab::ToRgba() const
{
    const auto [r, g, b] = linearOf(*this);
    return {fromLinear(r), fromLinear(g), fromLinear(b)};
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
    // The colour goes as the square root of the share: half of it is there at a quarter of the way.
    const float colour = std::sqrt(share);
    const float lightness = Lerp(start.L, end.L, share);
    // A tint keeps its own hue all the way, as a deeper shade of it: between two hues lie others, and from a green or
    // a blue toward gold they are olive and grey.
    const float chroma = Lerp(start.Chroma(), end.Chroma(), colour);
    const float hue = std::atan2(end.B, end.A);
    Oklab mix{lightness, Lerp(start.A, end.A, colour), Lerp(start.B, end.B, colour)};
    if (end.Chroma() > GREY_CHROMA) {
        // As colourful as the screen can show at that lightness, if not as the share would have it.
        const auto inHue = [&](float c) { return Oklab{lightness, c * std::cos(hue), c * std::sin(hue)}; };
        float shown = chroma;
        if (!isShown(inHue(chroma))) {
            float beyond = chroma;
            shown = 0;
            for (int step = 0; step < 16; ++step) {
                const float tried = (shown + beyond) / 2;
                (isShown(inHue(tried)) ? shown : beyond) = tried;
            }
        }
        mix = inHue(shown);
    }
    const Rgba mixed = mix.ToRgba();
    return {mixed.r, mixed.g, mixed.b, Lerp(from.a, to.a, share)};
}
