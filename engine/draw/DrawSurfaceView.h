/// Shows a DrawSurface as scene-graph geometry. What lies outside the surface's square is drawn too.
/// The software scene graph cannot draw geometry; there the item stays empty.
#pragma once

#include "engine/draw/DrawSurface.h"

#include <QQuickItem>

class DrawSurfaceView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DrawSurface* of READ Of WRITE SetOf NOTIFY ofChanged)

public:
    DrawSurface* Of() const { return surface; }
    void SetOf(DrawSurface* shown);

signals:
    void ofChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    /// Device pixels to one unit of this item, after the scaling of all its ancestors.
    float pixelsPerUnit() const;
    void redraw();
    void redrawIfRescaled();

    QPointer<DrawSurface> surface;
    QMetaObject::Connection frameConnection;
    float drawnPixelsPerUnit = 0;
};
