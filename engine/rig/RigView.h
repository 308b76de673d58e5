/// Paints a rig around the middle of the item, from its vector art: sharp at any size, and one texture that is
/// painted again only when the figure's look changes.
#pragma once

#include "engine/rig/Rig.h"

#include <QQuickPaintedItem>

class RigView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Rig* of READ Of WRITE SetOf NOTIFY settingsChanged)
    /// How wide the rig's span is drawn. Leave the item larger, so that the figure has room to move.
    Q_PROPERTY(qreal span MEMBER span NOTIFY settingsChanged)

public:
    explicit RigView(QQuickItem* parent = nullptr);

    Rig* Of() const { return rig; }
    void SetOf(Rig* shown);

    void paint(QPainter* painter) override;

signals:
    void settingsChanged();

protected:
    void updatePolish() override;

private:
    QPointer<Rig> rig;
    qreal span = 0;
    // Taken from the rig on the main thread, as painting may happen on another.
    std::vector<Rig::Layer> layers;
    qreal unitLength = 0;
};
