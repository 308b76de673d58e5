/// The looks of the trails and sparks on a frame, in the theme's colours.
#pragma once

#include "engine/draw/ParticleEmitter.h"
#include "engine/look/Theme.h"
#include "handwriting/ink/InkMetrics.h"

namespace InkParticles {

/// A trail's particles are this many times as large as the model's pen is wide.
constexpr float TRAIL_PER_PEN_WIDTH = 2.5f;

inline const Rgba RED = Rgba::From(Theme::vermilion);
inline const Rgba BLUE = Rgba::From(Theme::blue);
inline const Rgba GREEN = Rgba::From(Theme::green);
inline const Rgba GOLD = Rgba::From(Theme::gold);

/// A comet that stays where it passed and melts away.
inline ParticleStyle Trail(Rgba color)
{
    return {.Texture = u"Effects/glow.svg"_s,
            .StartColor = color.Faded(0.55f),
            .EndColor = color.Faded(0),
            .EndSize = 0.4f,
            .Order = InkOrder::MARKS};
}

inline ParticleStyle Sparks(Rgba color, float speed)
{
    return {.Texture = u"Effects/spark.svg"_s,
            .StartColor = color,
            .EndColor = color.Faded(0.4f),
            .Lifetime = 0.5f,
            .Speed = speed,
            .Drag = 5,
            .Spacing = 0.5f,
            .Order = InkOrder::MARKS};
}

} // namespace InkParticles
