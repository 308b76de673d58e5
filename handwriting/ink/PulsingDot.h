/// A round mark that swells and shrinks: where a stroke should start or end.
#pragma once

#include "engine/draw/Graphic.h"
#include "handwriting/ink/InkMetrics.h"
#include "handwriting/ink/InkParticles.h"

class PulsingDot : public Graphic {
public:
    /// By default a mark over the ink in vermilion, as the red trace that follows it.
    PulsingDot(Graphic* parent, Vec2 position, Rgba color = InkParticles::RED, int order = InkOrder::MARKS);

    /// `seconds` is for each of the two phases. A permanent dot pulses until it is destroyed; any other goes after one
    /// pulse. `onShrunk` runs when most of a shrinking is over.
    void SwellAndShrink(float diameter, float seconds, bool isPermanent, const Handler& onShrunk = {});

private:
    void Draw(Drawing& drawing) const override;

    Vec2 position;
    Rgba color;
    int order;
    float shownDiameter = 0;
};
