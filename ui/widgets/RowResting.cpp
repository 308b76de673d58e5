/*
 * Works on the list by property and method name, and moves it along two paths. When a movement
 * ends, the nearest resting position is worked out, room is made for it and an animation goes
 * there. When a row is shown, it is placed at once and placed again after content height changes,
 * until a movement forgets it. Both paths share the spare footer height, which has to grow before
 * the list is sent past its natural end.
 */
#include "ui/widgets/RowResting.h"

#include "engine/look/Theme.h"
#include "ui/widgets/Controls.h"

#include <QMetaMethod>
#include <QPropertyAnimation>

#include <cmath>

namespace {

/// ListView.Contain: the least move that brings the whole row into sight.
int containMode(const QObject& list)
{
    // ListView's C++ class is not public, so the enum value is looked up by name at run time.
    const QMetaObject& type = *list.metaObject();
    return type.enumerator(type.indexOfEnumerator("PositionMode")).keyToValue("Contain");
}

} // namespace

RowResting::RowResting(QObject* parent) : QObject(parent), settle(new QPropertyAnimation(this))
{
    settle->setPropertyName("contentY");
    settle->setDuration(Theme::quickMs);
    settle->setEasingCurve(QEasingCurve::OutCubic);
}

void RowResting::setList(QQuickItem* list)
{
    if (list == view)
        return;
    // Only the connections made here are cut, so the old list can no longer move or resize the new
    // one.
    for (const QMetaObject::Connection& connection : std::as_const(connections))
        disconnect(connection);
    connections.clear();
    settle->stop();
    view = list;
    settle->setTargetObject(list);
    if (list) {
        connections << connect(list, SIGNAL(movementStarted()), this, SLOT(onMovementStarted()))
                    << connect(list, SIGNAL(movementEnded()), this, SLOT(onMovementEnded()))
                    // Once the rows that changed the height have been laid out.
                    << connect(list, SIGNAL(contentHeightChanged()), this, SLOT(placeLater()))
                    << connect(list, SIGNAL(footerItemChanged()), this, SLOT(sizeFooter()));
        // A footer that already exists sends no footerItemChanged, so it is sized here.
        sizeFooter();
    }
    emit listChanged();
}

void RowResting::Show(int row)
{
    shownRow = row;
    placeShownRow();
}

qreal RowResting::number(const char* name) const
{
    return view->property(name).toReal();
}

qreal RowResting::end(bool withSpare) const
{
    // The footer counts in contentHeight. With origin and margin 0, content 1060 of which 60 is
    // spare, and height 400, the end is 660, or 600 without the spare.
    return number("originY") + number("contentHeight") - (withSpare ? 0 : spareFoot) - view->height() +
           number("bottomMargin");
}

qreal RowResting::restingContentY(bool onward) const
{
    // Past the end the last rows stand under the first whole row, with no more room to spare than that.
    const qreal at = number("contentY");
    const qreal last = end(false);
    // With the natural end at 600 and rows starting at 550 and 650, a list at 640 is measured from
    // 600 and goes onward to 650.
    return rowStartAt(std::min(at, last), onward || at > last);
}

QQuickItem* RowResting::rowAt(qreal contentY) const
{
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(view, "itemAt", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(qreal, 0), Q_ARG(qreal, contentY));
    return row;
}

qreal RowResting::rowStartAt(qreal at, bool onward) const
{
    const qreal topMargin = number("topMargin");
    // Rows are compared at the lower edge of the top margin, so the margin is added here and taken
    // off every row start returned.
    const qreal top = at + topMargin;
    if (const QQuickItem* row = rowAt(top))
        return Controls::restingRowStart(top, row->y(), row->y() + row->height() + number("spacing"), onward) -
               topMargin;
    // In the space under a row: the next one starts just below.
    const QQuickItem* below = rowAt(top + number("spacing"));
    // If a row ends at 100 and the spacing is 10, a top of 104 probes 114 and finds the row
    // starting at 110. With no row there, the position stays as it is.
    return below ? below->y() - topMargin : at;
}

void RowResting::makeRoomFor(qreal to)
{
    const qreal last = end();
    // The half pixel keeps rounding from growing the footer again on each pass.
    if (to > last + 0.5) {
        spareFoot += to - last;
        sizeFooter();
    }
}

void RowResting::sizeFooter()
{
    if (auto* footer = view ? view->property("footerItem").value<QQuickItem*>() : nullptr)
        footer->setHeight(spareFoot);
}

void RowResting::placeShownRow()
{
    // A row beyond the present count stays remembered, so a later height change can still place
    // it.
    if (!view || shownRow < 0 || shownRow >= view->property("count").toInt() || view->property("moving").toBool())
        return;
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, shownRow), Q_ARG(int, containMode(*view)));
    if (!enabled)
        return;
    // Going onward moves the content up, so a shown row that Contain left at the bottom edge isn't
    // pushed out of sight again.
    const qreal to = restingContentY(true);
    makeRoomFor(to);
    view->setProperty("contentY", to);
}

void RowResting::placeLater()
{
    if (isPlacing)
        return;
    isPlacing = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before placing, because placing can resize the footer and so change the
            // content height, which must be able to queue another pass.
            isPlacing = false;
            placeShownRow();
        },
        Qt::QueuedConnection);
}

void RowResting::onMovementStarted()
{
    settle->stop();
    // Forgetting the row keeps later height changes from pulling the list back to it.
    shownRow = -1;
}

void RowResting::onMovementEnded()
{
    if (!enabled || !view)
        return;
    const qreal rest = restingContentY(false);
    if (std::abs(rest - number("contentY")) < 0.5)
        return;
    makeRoomFor(rest);
    settle->setEndValue(rest);
    settle->start();
}
