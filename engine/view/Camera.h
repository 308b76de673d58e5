/// The stage's size, and the mapping between world units (origin at the centre, y up), in which the game places and
/// judges, and the stage (panel units from the top left, y down), in which QML draws. The one place that flips y.
#pragma once

#include "engine/Service.h"
#include "engine/Vec2.h"

#include <QPointF>
#include <QSize>

class Camera : public Service<Camera> {
public:
    /// Half the view's height in world units. It sets how strict the judge is, as gate widths are absolute.
    static constexpr float ORTHOGRAPHIC_SIZE = 25;
    /// Multiplies a world size that only decorates (a dot, a stamp, a spark) and was chosen for a view 10 units high.
    static constexpr float DECORATION_SCALE = 2 * ORTHOGRAPHIC_SIZE / 10;
    static constexpr float PANEL_WIDTH = 1080;

    /// The stage takes the screen's shape, within what is portrait, and keeps it for the whole run.
    explicit Camera(QSize screenPixels);

    QSize ScreenPixels() const { return screenPixels; }
    float PanelHeight() const { return panelHeight; }
    float PanelUnitsPerWorldUnit() const { return panelHeight / (2 * ORTHOGRAPHIC_SIZE); }

    QPointF WorldToStage(Vec2 world) const;
    Vec2 StageToWorld(QPointF stage) const;

private:
    QSize screenPixels;
    float panelHeight;
};
