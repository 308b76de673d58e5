/// A list of scene objects that QML can repeat over (role `item`). It does not own them; one that is destroyed
/// leaves the list by itself.
#pragma once

#include "engine/scene/SceneObject.h"

#include <QAbstractListModel>

class ObjectList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int Count READ Count NOTIFY countChanged)

public:
    explicit ObjectList(QObject* parent);

    /// Nothing when it is already in the list.
    template <class T>
    T* Add(T* object)
    {
        Insert(Count(), object);
        return object;
    }
    void Insert(int index, SceneObject* object);
    void Remove(SceneObject* object);
    void DestroyAll();

    int Count() const { return static_cast<int>(objects.size()); }
    /// The objects that are a T.
    template <class T = SceneObject>
    QList<T*> Items() const
    {
        QList<T*> items;
        for (SceneObject* object : objects) {
            if (auto* item = qobject_cast<T*>(object))
                items.append(item);
        }
        return items;
    }

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<SceneObject*> objects;
};
