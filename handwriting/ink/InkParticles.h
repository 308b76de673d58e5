/// The looks of the sparks on a frame, in the theme's colours.
#pragma once

#include "engine/draw/ParticleEmitter.h"
#include "engine/look/Theme.h"
#include "handwriting/ink/InkMetrics.h"

namespace InkParticles {

inline const Rgba RED = Rgba::From(Theme::vermilion);
inline const Rgba BLUE = Rgba::From(Theme::blue);
inline const Rgba GREEN = Rgba::From(Theme::green);
inline const Rgba GOLD = Rgba::From(Theme::gold);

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
