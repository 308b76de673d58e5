/// Lets a list of rows of any height come to rest at a row's start, so that no row is cut at its top: after a drag or
/// a flick it settles at the nearer row's start, and a row brought into sight stays whole there while the rows take
/// their heights. Room under the last row, in the list's footer, makes the list's end a row's start too.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QPropertyAnimation;

class RowResting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The ListView whose rows it rests at.
    Q_PROPERTY(QQuickItem* list READ list WRITE setList NOTIFY listChanged)
    /// Whether it rests at rows; without, it only brings a row into sight.
    Q_PROPERTY(bool enabled MEMBER enabled NOTIFY enabledChanged)

public:
    explicit RowResting(QObject* parent = nullptr);

    /// Brings the row whole into sight and keeps it there while rows take their heights, until the list is moved.
    Q_INVOKABLE void Show(int row);

signals:
    void listChanged();
    void enabledChanged();

private:
    QQuickItem* list() const { return view; }
    void setList(QQuickItem* list);
    qreal number(const char* name) const;
    /// Where the list's content can scroll to at most, with the spare room under the last row or without it.
    qreal end(bool withSpare = true) const;
    /// Where the list rests from where it is; `onward`, the row cut at the top goes rather than comes whole.
    qreal restingContentY(bool onward) const;
    qreal rowStartAt(qreal at, bool onward) const;
    QQuickItem* rowAt(qreal contentY) const;
    /// Makes room under the last row for the list to rest at `to`.
    void makeRoomFor(qreal to);
    void placeShownRow();

private slots:
    /// The footer is as tall as the room to spare.
    void sizeFooter();
    void placeLater();
    void onMovementStarted();
    void onMovementEnded();

private:
    QPointer<QQuickItem> view;
    QPropertyAnimation* settle;
    bool enabled = true;
    /// The row last brought into sight, or -1.
    int shownRow = -1;
    qreal spareFoot = 0;
    bool isPlacing = false;
    QList<QMetaObject::Connection> connections;
};
