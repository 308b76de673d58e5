#include "engine/view/View.h"

#include "engine/view/Stage.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

View::View(QQuickItem* parent) : QQuickItem(parent) {}

View::~View()
{
    if (item)
        item->disconnect(this);
}

void View::SetOf(SceneObject* shown)
{
    if (object == shown)
        return;
    if (object)
        object->disconnect(this);
    dropItem();
    object = shown;
    if (object) {
        connect(object, &SceneObject::activeChanged, this, &View::sync);
        connect(object, &SceneObject::destroying, this, &View::dropItem);
    }
    sync();
    emit ofChanged();
}

void View::componentComplete()
{
    QQuickItem::componentComplete();
    sync();
}

void View::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (item)
        item->setSize(now.size());
}

void View::sync()
{
    // A view that its parent has discarded has no engine any more, but lives until the next deletions.
    if (!isComponentComplete() || !qmlEngine(this) || !object || !object->IsActiveInHierarchy())
        dropItem();
    else if (!context)
        createItem();
}

void View::createItem()
{
    QQmlComponent* component = Stage::Instance().ComponentFor(*object->metaObject());
    if (!component)
        return;
    context = std::make_unique<QQmlContext>(qmlEngine(this)->rootContext());
    QVariantMap properties{{u"logic"_s, QVariant::fromValue(object.data())}, {u"parent"_s, QVariant::fromValue(this)}};
    if (widthValid())
        properties.insert(u"width"_s, width());
    if (heightValid())
        properties.insert(u"height"_s, height());
    if (component->isReady())
        item = qobject_cast<QQuickItem*>(component->createWithInitialProperties(properties, context.get()));
    if (!item) {
        qWarning("%s", qPrintable(component->errorString()));
        return;
    }
    item->setParent(this);
    object->viewItem = item;

    const auto takeImplicitSize = [this] { setImplicitSize(item->implicitWidth(), item->implicitHeight()); };
    connect(item, &QQuickItem::implicitWidthChanged, this, takeImplicitSize);
    connect(item, &QQuickItem::implicitHeightChanged, this, takeImplicitSize);
    takeImplicitSize();
    item->setSize(size());
}

void View::dropItem()
{
    // The context goes first: that stops the item's bindings before the object they read is gone.
    context.reset();
    if (!item)
        return;
    if (object && object->viewItem == item)
        object->viewItem.clear();
    item->disconnect(this);
    item->setParentItem(nullptr);
    // An object that is deleted outright takes the item along, before QML would read a null `logic`.
    if (object)
        connect(object, &QObject::destroyed, item, [dropped = item.data()] { delete dropped; });
    std::exchange(item, nullptr)->deleteLater();
}
