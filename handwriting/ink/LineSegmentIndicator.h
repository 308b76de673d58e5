/// A short straight mark that grows in, lingers and fades out by itself: a tick at a stroke's end, a bar of the layout
/// mark, an underline.
#pragma once

#include "engine/draw/Graphic.h"

class LineSegmentIndicator : public Graphic {
public:
    LineSegmentIndicator(Graphic* parent, Rgba color);

    void ShowPath(Vec2 from, Vec2 to, float displayTime, float widthFactor);
    /// Ahead of its time, if need be; only the first call counts.
    void FadeOut();

private:
    void Draw(Drawing& drawing) const override;

    Rgba color;
    RibbonPath path;
    float presence = 0;
    bool isFadingOut = false;
};
