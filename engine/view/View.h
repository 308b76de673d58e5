/// Shows a scene object with the QML file named after its class (or nearest base class), which gets the object as its
/// `logic` property. The item exists only while the object is active, so a closed dialog costs nothing.
#pragma once

#include "engine/scene/SceneObject.h"

#include <QQuickItem>

class QQmlContext;

class View : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SceneObject* of READ Of WRITE SetOf NOTIFY ofChanged)

public:
    explicit View(QQuickItem* parent = nullptr);
    ~View() override;

    SceneObject* Of() const { return object; }
    void SetOf(SceneObject* shown);

signals:
    void ofChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void sync();
    void createItem();
    void dropItem();

    QPointer<SceneObject> object;
    QPointer<QQuickItem> item;
    std::unique_ptr<QQmlContext> context;
};
