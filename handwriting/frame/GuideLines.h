/// The dashed edges and centre cross of a writing square.
#pragma once

#include "engine/draw/DrawSurface.h"

class GuideLines : public Graphic {
public:
    /// False for the papers that have lines printed on them.
    static bool SuitPaper(const QString& paperType);

    /// Covers the surface's square.
    GuideLines(DrawSurface* surface, int dashesPerLine);

    /// `frameScale` is how much the frame is shrunk; the dashes thin less than the frame does, to stay visible.
    void SetLook(float opacity, float frameScale);

private:
    void Draw(Drawing& drawing) const override;

    Vec2 center;
    float side;
    int dashesPerLine;
    float opacity = 0;
    float width = 0;
};
