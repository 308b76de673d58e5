/*
 * Fixes the panel height from the screen's shape and converts points between world and stage with
 * one scale for both axes.
 */
#include "engine/view/Camera.h"

namespace {
constexpr float WIDEST = 4.0f / 3;
constexpr float TALLEST = 21.0f / 9;
} // namespace

Camera::Camera(QSize screenPixels)
    : screenPixels(screenPixels),
      panelHeight(std::round(
          PANEL_WIDTH * std::clamp(static_cast<float>(screenPixels.height()) / static_cast<float>(screenPixels.width()),
                                   WIDEST, TALLEST)))
{
}

QPointF Camera::WorldToStage(Vec2 world) const
{
    // With a panel height of 1920 the scale is 38.4, so world (0, 25) lands on stage (540, 0).
    const float scale = PanelUnitsPerWorldUnit();
    return {PANEL_WIDTH / 2 + world.x * scale, panelHeight / 2 - world.y * scale};
}

Vec2 Camera::StageToWorld(QPointF stage) const
{
    return Vec2{static_cast<float>(stage.x()) - PANEL_WIDTH / 2, panelHeight / 2 - static_cast<float>(stage.y())} /
           PanelUnitsPerWorldUnit();
}
