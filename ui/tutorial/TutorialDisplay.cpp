#include "ui/tutorial/TutorialDisplay.h"

#include "engine/look/Theme.h"
#include "engine/view/CoordConverter.h"
#include "engine/view/Items.h"
#include "engine/view/Stage.h"

#include <QFont>
#include <QQuickItem>

#include <optional>

namespace {

/// The tail between the balloon and the hole's ring.
constexpr qreal TAIL = 22;
/// A button with a caption is left in sight before a text, a text before a tile or a row of a list.
constexpr int BUTTON_WEIGHT = 10;
constexpr int TEXT_WEIGHT = 3;
constexpr int TILE_WEIGHT = 1;
/// A card beside the hole that no tap opens holds a thing of its own, such as a stage's kanji: the balloon had rather
/// cover the screen's header than stand on it.
constexpr int CARD_WEIGHT = 8;

bool isSeen(const QQuickItem& item)
{
    for (const QQuickItem* each = &item; each != nullptr; each = each->parentItem()) {
        if (!each->isVisible() || each->opacity() < 0.01)
            return false;
    }
    return item.width() > 0 && item.height() > 0;
}

bool derivesFrom(const QQuickItem& item, QByteArrayView qmlType)
{
    for (const QMetaObject* type = item.metaObject(); type != nullptr; type = type->superClass()) {
        const QByteArrayView name(type->className());
        if (name.startsWith(qmlType) && name.sliced(qmlType.size()).startsWith("_QML"))
            return true;
    }
    return false;
}

/// Everything that can be tapped derives from the one QML base.
bool isPressable(const QQuickItem& item)
{
    return derivesFrom(item, "Pressable");
}

/// The child of the stage's root that holds the item.
const QQuickItem* topmostBelow(const QQuickItem& root, const QQuickItem& item)
{
    const QQuickItem* each = &item;
    while (each->parentItem() && each->parentItem() != &root)
        each = each->parentItem();
    return each;
}

/// A text's rectangle is that of its letters, not of the label around them nor of the leading of its lines.
QRectF shownRect(const QQuickItem& item)
{
    const QRectF whole = Items::StageRect(item);
    if (!item.inherits("QQuickText") || item.width() <= 0)
        return whole;
    const qreal scale = whole.width() / item.width();
    const qreal width = std::min(whole.width(), item.property("contentWidth").toReal() * scale);
    const qreal lines = std::max(1, item.property("lineCount").toInt());
    const qreal lineHeight = std::min(whole.height(), item.property("contentHeight").toReal() * scale) / lines;
    const qreal letterSize = std::min(lineHeight, item.property("font").value<QFont>().pixelSize() * scale);
    const qreal height = lineHeight * (lines - 1) + letterSize;
    const int alignment = item.property("horizontalAlignment").toInt();
    const qreal left = alignment == Qt::AlignLeft    ? whole.left()
                       : alignment == Qt::AlignRight ? whole.right() - width
                                                     : whole.center().x() - width / 2;
    return {left, whole.center().y() - height / 2, width, height};
}

bool hasPressableAbove(const QQuickItem& item, QByteArrayView qmlType = "Pressable")
{
    for (const QQuickItem* each = item.parentItem(); each != nullptr; each = each->parentItem()) {
        if (derivesFrom(*each, qmlType))
            return true;
    }
    return false;
}

} // namespace

void TutorialDisplay::Setup(const QStringList& focusTargets, const QString& messageText, Handler onDisappeared)
{
    SetSortingLayer(SortingLayer::TopDialogContents, 1);
    message = messageText;
    onDisappearedHandler = std::move(onDisappeared);

    QQuickItem* stage = Stage::Instance().Root();
    if (!stage)
        return;
    Items::Settle(*stage);
    const QList<QQuickItem*> items = Items::Tree(*stage);
    const QQuickItem* screenOfHole = nullptr;
    for (const QQuickItem* item : items) {
        if (item->isVisible() && focusTargets.contains(item->objectName())) {
            hole |= Items::StageRect(*item);
            screenOfHole = topmostBelow(*stage, *item);
        }
    }
    // A list wider than the screen is ringed where it shows.
    const QRectF screen(0, 0, CoordConverter::PanelWidth(), CoordConverter::PanelHeight());
    if (!hole.isEmpty())
        hole = hole.intersected(screen.adjusted(RING + 4, RING + 4, -RING - 4, -RING - 4));

    // What the balloon may cover is on the screen of the things it explains; screens under it are out of sight.
    for (const QQuickItem* item : items) {
        if (!isSeen(*item) || (screenOfHole && topmostBelow(*stage, *item) != screenOfHole))
            continue;
        const QRectF rect = shownRect(*item).intersected(screen);
        if (rect.isEmpty() || rect.intersects(hole))
            continue;
        if (derivesFrom(*item, "Card") && !isPressable(*item) && !hasPressableAbove(*item)) {
            around.append({rect, CARD_WEIGHT});
        } else if (isPressable(*item)) {
            around.append({rect, derivesFrom(*item, "Button") ? BUTTON_WEIGHT : TILE_WEIGHT});
        } else if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty() &&
                   !hasPressableAbove(*item, "Button")) {
            // A button's caption weighs with the button; the name on a tile or a row is read as any other text.
            around.append({rect, TEXT_WEIGHT});
        }
    }
}

QPointF TutorialDisplay::BalloonPlace(qreal width, qreal height) const
{
    const qreal screenWidth = CoordConverter::PanelWidth();
    const qreal screenHeight = CoordConverter::PanelHeight();
    const qreal x = hole.isEmpty() ? (screenWidth - width) / 2
                                   : std::clamp(hole.center().x() - width / 2, qreal(Theme::margin),
                                                std::max(qreal(Theme::margin), screenWidth - width - Theme::margin));
    if (hole.isEmpty())
        return {x, 0.2 * screenHeight};
    // The balloon's tail reaches toward the hole across a gap.
    const QRectF ring = hole.adjusted(-RING - TAIL, -RING - TAIL, RING + TAIL, RING + TAIL);
    std::optional<std::pair<qreal, qreal>> best; // cost, top
    for (qreal top = Theme::margin / 2.0; top + height <= screenHeight - Theme::margin / 2.0; top += 4) {
        const QRectF body(x, top, width, height);
        if (body.intersects(ring))
            continue;
        qreal cost = 0;
        for (const Covered& each : around) {
            const QRectF overlap = each.Rect.intersected(body);
            if (overlap.isEmpty())
                continue;
            cost += each.Weight;
            // Cutting through a text or a button is worse than hiding it whole; the bare edge of a tile, whose
            // texts weigh of their own, is not.
            if (overlap != each.Rect && each.Weight != TILE_WEIGHT)
                cost += 1;
        }
        // Nearer the hole is better, other things alike.
        const qreal distance = top + height <= ring.top() ? ring.top() - top - height : top - ring.bottom();
        cost += distance / screenHeight;
        if (!best || cost < best->first)
            best = {cost, top};
    }
    if (!best)
        return {x, std::max(0.0, hole.top() - RING - TAIL - height)};
    return {x, best->second};
}

void TutorialDisplay::Appear()
{
    clips->PlayIn(u"Show"_s, Theme::normalSeconds, [this] { Set(isDismissible, true); });
    Stage::Instance().Show(this);
}

void TutorialDisplay::Disappear()
{
    if (!isDismissible)
        return;
    Set(isDismissible, false);
    clips->PlayOut(u"Hide"_s, Theme::quickSeconds, [this] {
        Destroy();
        RunHandler(onDisappearedHandler);
    });
}
