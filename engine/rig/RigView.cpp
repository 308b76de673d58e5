#include "engine/rig/RigView.h"

#include <QPainter>
#include <QSvgRenderer>

RigView::RigView(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setMipmap(true); // the stage is usually shown smaller than its units
    connect(this, &RigView::settingsChanged, this, &QQuickItem::polish);
}

void RigView::SetOf(Rig* shown)
{
    if (rig)
        rig->disconnect(this);
    rig = shown;
    if (rig)
        connect(rig, &Rig::lookChanged, this, &QQuickItem::polish);
    emit settingsChanged();
}

void RigView::updatePolish()
{
    const float rigSpan = rig ? rig->Span() : 0;
    // The old layers are let go only after the new ones are made, so that the pictures they share are not read again.
    std::vector<Rig::Layer> next;
    if (rigSpan > 0) {
        next = rig->Layers();
        unitLength = span / rigSpan;
    }
    layers = std::move(next);
    update();
}

void RigView::paint(QPainter* painter)
{
    for (const Rig::Layer& layer : layers) {
        painter->save();
        painter->translate(boundingRect().center());
        painter->scale(unitLength, -unitLength);
        painter->setTransform(layer.Placement, true);
        layer.Picture->render(painter, layer.Picture->viewBoxF());
        painter->restore();
    }
}
