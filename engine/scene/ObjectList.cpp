/*
 * Presents an ordered list of object pointers as a Qt model, announcing each row change to the
 * views. Each entry listens for its object's `destroying` signal and so is removed before the
 * pointer goes stale.
 */
#include "engine/scene/ObjectList.h"

ObjectList::ObjectList(QObject* parent) : QAbstractListModel(parent) {}

void ObjectList::Insert(int index, SceneObject* object)
{
    // A destroyed object has already sent `destroying` and would never leave the list.
    if (object->IsDestroyed() || objects.contains(object))
        return;
    connect(object, &SceneObject::destroying, this, [this, object] { Remove(object); });
    beginInsertRows({}, index, index);
    objects.insert(index, object);
    endInsertRows();
    emit countChanged();
}

void ObjectList::Remove(SceneObject* object)
{
    const int index = static_cast<int>(objects.indexOf(object));
    if (index < 0)
        return;
    object->disconnect(this);
    beginRemoveRows({}, index, index);
    objects.removeAt(index);
    endRemoveRows();
    emit countChanged();
}

void ObjectList::DestroyAll()
{
    // Destroy signals at once, and Remove then shortens the list, which is what ends this loop.
    while (!objects.isEmpty())
        objects.last()->Destroy();
}

int ObjectList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant ObjectList::data(const QModelIndex& index, int /*role*/) const
{
    return QVariant::fromValue(objects.value(index.row()));
}

QHash<int, QByteArray> ObjectList::roleNames() const
{
    return {{Qt::UserRole, "item"}};
}
