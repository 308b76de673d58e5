/// A plain copy of a drawn segment's line, in its own shape, that tints, burns or shrinks away, and then is gone.
#pragma once

#include "engine/draw/Graphic.h"

class LineEffect : public Graphic {
public:
    /// `shape` gives the copy the caps and width of the ink it lies on; its colours are the effect's own.
    LineEffect(Graphic* parent, RibbonPath path, RibbonStyle shape, Rgba color);

    /// Washes over the ink and lets it show through again within `seconds`: a glance of colour on the stroke itself.
    void Tint(float seconds);
    /// Covers the ink and slowly lets it through again.
    void Burn();
    /// Runs over the ink from a share of its length out to both ends within `seconds`, then lets it through again.
    void Sweep(float from, float seconds);
    /// `onArrived` runs when nearly all of the way is done.
    void ShrinkTo(Vec2 target, Handler onArrived);

private:
    void Draw(Drawing& drawing) const override;

    RibbonPath path;
    RibbonStyle shape;
    Rgba color;
    int order = 0;
    float opacity = 1;
    /// The shares of the path's length between which it shows.
    float shownFrom = 0;
    float shownTo = 1;
};
