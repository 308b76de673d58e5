/*
 * Repaints a tree of graphics when the tree, the item's size or its scale on screen changes. All
 * these triggers end in redraw, which only requests an update; the scene graph later calls
 * updatePaintNode, which collects a new Drawing and hands it to a reused DrawingNode.
 */
#include "engine/draw/DrawSurfaceView.h"

#include "engine/draw/DrawingNode.h"

#include <QQuickWindow>

void DrawSurfaceView::SetOf(DrawSurface* shown)
{
    if (surface == shown)
        return;
    // Otherwise the former surface would go on causing redraws here.
    if (surface)
        surface->disconnect(this);
    surface = shown;
    if (surface) {
        connect(surface, &Graphic::redrawWanted, this, &DrawSurfaceView::redraw);
        connect(surface, &Graphic::destroying, this, &DrawSurfaceView::redraw);
    }
    redraw();
    emit ofChanged();
}

void DrawSurfaceView::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // The item may be moving to another window, or to none, so the link to the old one goes first.
    disconnect(frameConnection);
    const bool canDraw =
        value.window && value.window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
    setFlag(ItemHasContents, canDraw);
    if (canDraw)
        frameConnection =
            connect(value.window, &QQuickWindow::afterAnimating, this, &DrawSurfaceView::redrawIfRescaled);
    redraw();
}

void DrawSurfaceView::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        redraw();
}

void DrawSurfaceView::redraw()
{
    // Qt warns when an update is requested for an item without contents.
    if (flags().testFlag(ItemHasContents))
        update();
}

// The soft edge of a ribbon is one pixel wide only at the scale it was made for.
void DrawSurfaceView::redrawIfRescaled()
{
    constexpr float TOLERANCE = 0.05f;
    // Drawn at 2 pixels per unit, the item is redrawn once the scale falls below 1.9 or rises
    // above 2.1.
    if (isVisible() && std::abs(pixelsPerUnit() - drawnPixelsPerUnit) > TOLERANCE * drawnPixelsPerUnit)
        redraw();
}

float DrawSurfaceView::pixelsPerUnit() const
{
    // Mapping a line of length 1 takes in every ancestor's scale, and a rotation does not change
    // its length.
    const QLineF unit(mapToScene({0, 0}), mapToScene({1, 0}));
    return static_cast<float>(unit.length() * window()->effectiveDevicePixelRatio());
}

QSGNode* DrawSurfaceView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/)
{
    drawnPixelsPerUnit = pixelsPerUnit();
    const auto side = static_cast<float>(std::min(width(), height()));
    // Below one device pixel there is nothing to see, and a side of zero would lead to a division
    // by zero below. The old node is ours to delete when another result is returned.
    if (!surface || side * drawnPixelsPerUnit < 1) {
        delete oldNode;
        return nullptr;
    }
    const float unitsPerWorldUnit = side / surface->Side;
    // The size of a device pixel in world units: an item 200 wide and 300 high showing a side of
    // 10 has 20 units per world unit, so at 2 pixels per unit a pixel is 0.025.
    Drawing drawing(1 / (unitsPerWorldUnit * drawnPixelsPerUnit));
    surface->DrawWithChildren(drawing);

    QMatrix4x4 worldToItem;
    // These steps act on a point from last to first: the surface's centre goes to the origin, y is
    // flipped because items count it downwards, and the result moves to the item's middle.
    worldToItem.translate(static_cast<float>(width() / 2), static_cast<float>(height() / 2));
    worldToItem.scale(unitsPerWorldUnit, -unitsPerWorldUnit);
    worldToItem.translate(-surface->Center.x, -surface->Center.y);

    auto* node = oldNode ? static_cast<DrawingNode*>(oldNode) : new DrawingNode(*window());
    if (node->matrix() != worldToItem)
        node->setMatrix(worldToItem);
    node->Show(drawing);
    return node;
}
