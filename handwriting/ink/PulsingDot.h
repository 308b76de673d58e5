/// A round mark that swells and shrinks: where a stroke should start or end.
#pragma once

#include "engine/draw/Graphic.h"

class PulsingDot : public Graphic {
public:
    PulsingDot(Graphic* parent, Vec2 position);

    /// `seconds` is for each of the two phases. A permanent dot pulses until it is destroyed; any other goes after one
    /// pulse. `onShrunk` runs when most of a shrinking is over.
    void SwellAndShrink(float diameter, float seconds, bool isPermanent, const Handler& onShrunk = {});

private:
    void Draw(Drawing& drawing) const override;

    Vec2 position;
    float shownDiameter = 0;
};
