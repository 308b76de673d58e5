/// Finding and measuring QML items from C++.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QRectF>
#include <QString>

class QQuickItem;

namespace Items {

/// The item and all below it, back to front.
QList<QQuickItem*> Tree(QQuickItem& root);
/// The frontmost item with this `objectName`, a visible one if there is any.
QQuickItem* Find(QQuickItem& root, const QString& name);
/// Lays out rows, columns and lists now; Qt would wait for the next picture.
void Settle(QQuickItem& root);
/// In panel units from the stage's top left.
QRectF StageRect(const QQuickItem& item);
/// Whether the item is of the QML type of this name, or of one built on it.
bool DerivesFrom(const QQuickItem& item, QByteArrayView qmlType);

} // namespace Items
