/// Converts between relative units (fractions of the screen from its centre, y up), physical units (the camera's
/// world) and panel units. Layouts are made in the first, touches judged in the second, UI sized in the third.
#pragma once

#include "engine/view/Camera.h"

#include <QRectF>

/// A rectangle's distances from the screen's edges, as fractions of the screen.
struct RelativeMargins {
    float Top = 0;
    float Bottom = 0;
    float Left = 0;
    float Right = 0;
};

namespace CoordConverter {

inline float PanelWidth()
{
    return Camera::PANEL_WIDTH;
}
inline float PanelHeight()
{
    return Camera::Instance().PanelHeight();
}
inline float ScreenPhysHeight()
{
    return 2 * Camera::ORTHOGRAPHIC_SIZE;
}
inline float ScreenPhysWidth()
{
    return ScreenPhysHeight() * PanelWidth() / PanelHeight();
}

inline float ConvRelWidthToPhysWidth(float width)
{
    return width * ScreenPhysWidth();
}
inline float ConvPhysWidthToRelWidth(float width)
{
    return width / ScreenPhysWidth();
}
inline float ConvRelHeightToPhysHeight(float height)
{
    return height * ScreenPhysHeight();
}
inline float ConvPhysHeightToRelHeight(float height)
{
    return height / ScreenPhysHeight();
}
inline float ConvPnlWidthToRelWidth(float width)
{
    return width / PanelWidth();
}

inline Vec2 ConvRelPosToPhysPos(Vec2 rel)
{
    return {rel.x * ScreenPhysWidth(), rel.y * ScreenPhysHeight()};
}
inline Vec2 ConvPhysPosToRelPos(Vec2 phys)
{
    return {phys.x / ScreenPhysWidth(), phys.y / ScreenPhysHeight()};
}

inline QPointF ConvRelPosToStagePos(Vec2 rel)
{
    return Camera::Instance().WorldToStage(ConvRelPosToPhysPos(rel));
}
inline Vec2 ConvStagePosToRelPos(QPointF stage)
{
    return ConvPhysPosToRelPos(Camera::Instance().StageToWorld(stage));
}

inline RelativeMargins GetCornerRelPos(const QRectF& stageRect)
{
    const Vec2 topLeft = ConvStagePosToRelPos(stageRect.topLeft());
    const Vec2 bottomRight = ConvStagePosToRelPos(stageRect.bottomRight());
    return {0.5f - topLeft.y, bottomRight.y + 0.5f, topLeft.x + 0.5f, 0.5f - bottomRight.x};
}

} // namespace CoordConverter
