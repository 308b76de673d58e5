/// A plain copy of a drawn segment's line that flashes, burns or shrinks away, and then is gone.
#pragma once

#include "engine/draw/Graphic.h"

class LineEffect : public Graphic {
public:
    LineEffect(Graphic* parent, RibbonPath path, Rgba color);

    /// Swells behind the ink.
    void Spread();
    /// Covers the ink and slowly lets it through again.
    void Burn();
    /// `onArrived` runs when nearly all of the way is done.
    void ShrinkTo(Vec2 target, Handler onArrived);

private:
    void Draw(Drawing& drawing) const override;
    void fadeAway(int order, float seconds, float endWidthFactor, float fadedAt);

    RibbonPath path;
    Rgba color;
    int order = 0;
    float widthFactor = 1;
    float opacity = 1;
};
