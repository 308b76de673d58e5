/// A plain copy of a drawn segment's line, in its own shape, that shrinks away, and then is gone.
#pragma once

#include "engine/draw/Graphic.h"

class LineEffect : public Graphic {
public:
    /// `shape` gives the copy the caps and width of the ink it lies on; its colours are the effect's own.
    LineEffect(Graphic* parent, RibbonPath path, RibbonStyle shape, Rgba color);

    /// `onArrived` runs when nearly all of the way is done.
    void ShrinkTo(Vec2 target, Handler onArrived);

private:
    void Draw(Drawing& drawing) const override;

    RibbonPath path;
    RibbonStyle shape;
    Rgba color;
    float opacity = 1;
};
