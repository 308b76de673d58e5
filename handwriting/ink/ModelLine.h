/// The centre line and pen widths of a model segment, copied so that what shows it may outlive the letter.
#pragma once

#include "engine/draw/Ribbon.h"

class StrokePathChecker;

struct ModelLine {
    /// Where the model was placed.
    static ModelLine AsPlaced(const StrokePathChecker& stroke);
    /// Stretched as it is now to match the writer's hand, and moved by `offset`.
    static ModelLine AsExpected(const StrokePathChecker& stroke, Vec2 offset);

    /// `progress` runs from 0 at the head to 1 at the tail.
    RibbonPoint At(float progress) const;
    RibbonPath UpTo(float progress) const;

    RibbonPath Points;
    /// How long a trace takes from head to tail, at pace 1.
    float TraceSeconds = 0;
};
