/// A line that writes itself, in one colour with a clean edge: the way a kaku is written, shown after a miss or as a
/// hint. It grows as it is told where its head is, and once finished it stays a moment and fades.
#pragma once

#include "engine/draw/Graphic.h"

class TraceLine : public Graphic {
public:
    TraceLine(Graphic* parent, Rgba color);

    /// `width` is that of ink at this point.
    void ExtendTo(Vec2 position, float width);
    /// Shows the whole line a moment longer, then lets it go.
    void Finish();

private:
    void Draw(Drawing& drawing) const override;

    Rgba color;
    RibbonPath points;
    float opacity = 1;
    bool isFinished = false;
};
