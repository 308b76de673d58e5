/// A plain copy of a drawn segment's line, in its own shape, that runs over it or shrinks away, and then is gone.
#pragma once

#include "engine/draw/Graphic.h"

/// The part of a path between two shares of its length.
RibbonPath SliceOf(const RibbonPath& path, float from, float to);

class LineEffect : public Graphic {
public:
    /// `shape` gives the copy the caps and width of the ink it lies on; its colours are the effect's own.
    LineEffect(Graphic* parent, RibbonPath path, RibbonStyle shape, Rgba color);

    /// Runs over the ink in its full colour from a share of its length out to both ends within `seconds`; once it has
    /// covered the whole line it is gone and `onCovered` runs, for the ink to take the colour on and let it go.
    void Sweep(float from, float seconds, Handler onCovered);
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
