/*
 * Walks the tree of QML items to list, find, lay out and measure them. Find() relies on the order
 * in which Tree() lists the items.
 */
#include "engine/view/Items.h"

#include "engine/view/Stage.h"

#include <QQuickItem>

namespace Items {

namespace {

void collect(QQuickItem& item, QList<QQuickItem*>& items)
{
    items.append(&item);
    QList<QQuickItem*> children = item.childItems();
    // Stable, so siblings with equal z keep their child order, in which Qt paints them.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        collect(*child, items);
}

} // namespace

QList<QQuickItem*> Tree(QQuickItem& root)
{
    QList<QQuickItem*> items;
    collect(root, items);
    return items;
}

QQuickItem* Find(QQuickItem& root, const QString& name)
{
    QQuickItem* found = nullptr;
    for (QQuickItem* item : Tree(root)) {
        // A visible match replaces any earlier one, a hidden match just another hidden one. The
        // last to pass is therefore the frontmost of the preferred kind.
        if (item->objectName() == name && (!found || item->isVisible() || !found->isVisible()))
            found = item;
    }
    return found;
}

void Settle(QQuickItem& root)
{
    // Down, so that lists make their cells; and up again, so that columns learn their children's sizes.
    root.ensurePolished();
    const QList<QQuickItem*> children = root.childItems();
    // Laying out one child may delete another, so the list holds guarded pointers.
    for (const QPointer<QQuickItem>& child : QList<QPointer<QQuickItem>>(children.begin(), children.end())) {
        if (child && child->isVisible())
            Settle(*child);
    }
    root.ensurePolished();
}

QRectF StageRect(const QQuickItem& item)
{
    // Measured inside the root, before its scale applies, so the window's size has no influence.
    return item.mapRectToItem(Stage::Instance().Root(), {0, 0, item.width(), item.height()});
}

bool DerivesFrom(const QQuickItem& item, QByteArrayView qmlType)
{
    for (const QMetaObject* type = item.metaObject(); type != nullptr; type = type->superClass()) {
        const QByteArrayView name(type->className());
        // QML names its generated classes like `Button_QMLTYPE_12`. Asking for "Button" matches
        // that but not `ButtonBar_QMLTYPE_3`, where "Bar" follows the prefix.
        if (name.startsWith(qmlType) && name.sliced(qmlType.size()).startsWith("_QML"))
            return true;
    }
    return false;
}

} // namespace Items
