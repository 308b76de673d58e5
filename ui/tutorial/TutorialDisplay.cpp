#include "ui/tutorial/TutorialDisplay.h"

#include "engine/look/RichText.h"
#include "engine/look/Theme.h"
#include "engine/view/CoordConverter.h"
#include "engine/view/Items.h"
#include "engine/view/Stage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>

#include <optional>

namespace {

/// The tail between the balloon and the hole's ring.
constexpr qreal TAIL = 22;
/// The screen's header, its titles, the buttons with a caption and the texts of a list's rows stay in sight wherever
/// anything is clear; then a card, a text, and last a tile or a row of a list. Where nothing is clear, the balloon
/// hides a list's rows, which scroll, rather than cut through a text, and cuts through a text rather than cover a
/// button, a title or the header.
constexpr int KEPT_WEIGHT = 1000;
constexpr int ROW_WEIGHT = 100;
constexpr int CARD_WEIGHT = 8;
constexpr int TEXT_WEIGHT = 3;
constexpr int TILE_WEIGHT = 1;
/// Within the theme's margin of a tab: more than hiding a card, a text or a tile.
constexpr int NEAR_WEIGHT = 10;
/// Cutting through a text or a button is worse than hiding it whole, with this much to spare.
constexpr int CUT_WEIGHT = 200;
/// What a long tail drawn across a card weighs, and across any text: more than the balloon hiding a button whole.
constexpr int CROSSED_WEIGHT = 100;
constexpr int CROSSED_TEXT_WEIGHT = KEPT_WEIGHT + CUT_WEIGHT;
constexpr qreal SPARE = 4;
/// A title or a row's text keeps this much air from the balloon.
constexpr qreal AIR = 14;
/// A balloon narrower than a dialog, to find room beside the things around the hole, is no narrower than this.
constexpr qreal NARROWEST = 400;
constexpr qreal NARROWER_BY = 8;
/// A word left alone on a line, or a sentence's first words left at a line's end, weighs less than a text hidden,
/// more than anything the balloon's width and distance weigh: the balloon grows rather than leave one.
constexpr qreal LONE_WORD_WEIGHT = 2;
/// The tail, drawn from the balloon to the hole's ring, ends this far from the hole.
constexpr qreal TAIL_END = 20;
/// A tail longer than this is drawn as a line.
constexpr qreal SHORT_TAIL = 2 * Theme::gap;
/// A short tail, a square's corner, reaches this far out of the balloon, and this far either side of its middle.
constexpr qreal SHORT_TAIL_LENGTH = 31;
constexpr qreal SHORT_TAIL_SIDE = 16;

bool isSeen(const QQuickItem& item)
{
    for (const QQuickItem* each = &item; each != nullptr; each = each->parentItem()) {
        if (!each->isVisible() || each->opacity() < 0.01)
            return false;
    }
    return item.width() > 0 && item.height() > 0;
}

/// Everything that can be tapped derives from the one QML base.
bool isPressable(const QQuickItem& item)
{
    return Items::DerivesFrom(item, "Pressable");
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

/// A button with a caption, or a round one with an icon.
bool isButton(const QQuickItem& item)
{
    return Items::DerivesFrom(item, "Button") || Items::DerivesFrom(item, "IconButton") ||
           Items::DerivesFrom(item, "SoundButton");
}

/// One of a switch's tabs.
bool isTab(const QQuickItem& item)
{
    return isPressable(item) && item.parentItem() && Items::DerivesFrom(*item.parentItem(), "Tabs");
}

bool hasPressableAbove(const QQuickItem& item, QByteArrayView qmlType = "Pressable")
{
    for (const QQuickItem* each = item.parentItem(); each != nullptr; each = each->parentItem()) {
        if (Items::DerivesFrom(*each, qmlType))
            return true;
    }
    return false;
}

/// A list's rows scroll.
bool isInList(const QQuickItem& item)
{
    for (const QQuickItem* each = item.parentItem(); each != nullptr; each = each->parentItem()) {
        if (each->inherits("QQuickFlickable"))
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
        if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty() &&
            item->property("font").value<QFont>().family() != Theme::iconFont)
            letters.append(rect);
        // A long tail crosses no card, nor a tile, which is a card to be tapped.
        const bool isCard = Items::DerivesFrom(*item, "Card");
        if (isCard)
            cards.append(rect);
        if (item->objectName() == u"header") {
            around.append({rect, KEPT_WEIGHT});
        } else if (isCard && !isPressable(*item) && !hasPressableAbove(*item)) {
            around.append({rect, CARD_WEIGHT});
        } else if (isPressable(*item)) {
            around.append({rect, isButton(*item) ? KEPT_WEIGHT : TILE_WEIGHT});
            // A switch's tab is a control it had better not cover, nor come within the theme's margin of.
            if (isTab(*item))
                around.append(
                    {rect.adjusted(-Theme::margin, -Theme::margin, Theme::margin, Theme::margin), NEAR_WEIGHT});
        } else if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty() &&
                   item->property("font").value<QFont>().family() != Theme::iconFont &&
                   !hasPressableAbove(*item, "Button")) {
            // A button's caption weighs with the button; the name on a tile is read as any other text, but not
            // that of a list's row, nor a title.
            const bool isOnTile = hasPressableAbove(*item);
            const bool isTitle = !isOnTile && item->property("font").value<QFont>().pixelSize() >= Theme::textLarge;
            if (isTitle || (isOnTile && isInList(*item)))
                around.append({rect.adjusted(-AIR, -AIR, AIR, AIR), isTitle ? KEPT_WEIGHT : ROW_WEIGHT});
            else
                around.append({rect, TEXT_WEIGHT});
        }
    }
    placeBalloon();
}

void TutorialDisplay::placeBalloon()
{
    const qreal screenWidth = CoordConverter::PanelWidth();
    const qreal screenHeight = CoordConverter::PanelHeight();
    const qreal widest = std::min<qreal>(Theme::dialogWidth, screenWidth - 2 * Theme::margin);
    QFont font(Theme::uiFont);
    font.setPixelSize(Theme::textBody);
    // As its balanced label measures it.
    const QString text = RichText::KeepParagraph(RichText::ToPlainText(message));
    const auto heightAt = [&](qreal width) {
        const qsizetype lines =
            RichText::Balance(text, font, width - 2 * MESSAGE_SIDE).value(u"widths"_s).toList().size();
        return std::max(qsizetype(1), lines) * QFontMetricsF(font).height() + 2 * Theme::gap + MESSAGE_FOOT;
    };
    // What it covers: whole things, with a little to spare, weigh less than things cut through.
    const auto coverCost = [&](const QRectF& body) {
        qreal cost = 0;
        const QRectF hidden = body.adjusted(SPARE, SPARE, -SPARE, -SPARE);
        for (const Covered& each : std::as_const(around)) {
            if (!each.Rect.intersects(body))
                continue;
            cost += each.Weight;
            if (!hidden.contains(each.Rect) && each.Weight != TILE_WEIGHT && each.Weight != CARD_WEIGHT &&
                each.Weight != NEAR_WEIGHT)
                cost += CUT_WEIGHT;
        }
        return cost;
    };
    // Words left alone or hanging at a line's end where the message is set at `width`.
    const auto lonelyAt = [&](qreal width) {
        const qreal measure = width - 2 * MESSAGE_SIDE;
        return LONE_WORD_WEIGHT *
               (RichText::LoneRuns(text, font, measure) + RichText::HangingStarts(text, font, measure));
    };
    // No narrower than its widest word, or whatever the message keeps together.
    const qreal narrowest =
        std::min(widest, std::max(NARROWEST, std::ceil(RichText::WidestRun(text, font)) + 1 + 2 * MESSAGE_SIDE));
    if (hole.isEmpty()) {
        // A balloon that points at nothing stands centred, as near a fifth of the way down as what it had better
        // leave in sight lets it.
        const qreal wanted = 0.2 * screenHeight;
        std::optional<QRectF> best;
        qreal least = 0;
        for (qreal width = widest; width >= narrowest; width -= NARROWER_BY) {
            const qreal height = heightAt(width);
            const qreal lonely = lonelyAt(width);
            for (qreal top = Theme::margin; top + height <= screenHeight - Theme::margin; top += PLACE_STEP) {
                const QRectF body((screenWidth - width) / 2, top, width, height);
                const qreal cost =
                    lonely + coverCost(body) + std::abs(top - wanted) / screenHeight + (widest - width) / widest / 2;
                if (!best || cost < least) {
                    best = body;
                    least = cost;
                }
            }
        }
        Set(balloonRect, best.value_or(QRectF((screenWidth - widest) / 2, wanted, widest, heightAt(widest))));
        Set(balloonTailX, screenWidth / 2);
        return;
    }
    const QRectF ring = hole.adjusted(-RING - TAIL, -RING - TAIL, RING + TAIL, RING + TAIL);
    struct Place {
        qreal Cost;
        QRectF Body;
        qreal TailX;
    };
    std::optional<Place> best;
    // A long tail crosses no card but the one the balloon stands on, and crosses a thing more lightly than the
    // balloon would cover it.
    // Nor does a tail, long or short, cross a text, on a tile, a button or anywhere: it would strike it through.
    const auto tailCost = [&](const QRectF& body, bool isAbove, qreal tailX) {
        const qreal reach = isAbove ? hole.top() - TAIL_END - body.bottom() : body.top() - hole.bottom() - TAIL_END;
        qreal cost = 0;
        const bool isLong = reach > SHORT_TAIL;
        const qreal side = isLong ? LONG_TAIL_WIDTH / 2 : SHORT_TAIL_SIDE;
        const qreal length = isLong ? reach : SHORT_TAIL_LENGTH;
        const QRectF line(tailX - side, isAbove ? body.bottom() : body.top() - length, 2 * side, length);
        for (const QRectF& text : std::as_const(letters)) {
            if (line.intersects(text) && !body.intersects(text))
                cost += CROSSED_TEXT_WEIGHT;
        }
        if (!isLong)
            return cost;
        for (const QRectF& card : std::as_const(cards)) {
            if (line.intersects(card) && !body.intersects(card))
                cost += CROSSED_WEIGHT;
        }
        for (const Covered& each : std::as_const(around)) {
            if (line.intersects(each.Rect))
                cost += each.Weight / 4.0;
        }
        return cost;
    };
    for (qreal width = widest; width >= narrowest; width -= NARROWER_BY) {
        const qreal height = heightAt(width);
        const qreal lonely = lonelyAt(width);
        const qreal lastLeft = std::max<qreal>(Theme::margin, screenWidth - width - Theme::margin);
        const qreal centred = std::clamp(hole.center().x() - width / 2, qreal(Theme::margin), lastLeft);
        for (const qreal left : {centred, qreal(Theme::margin), lastLeft}) {
            // The tail stands on the hole and within the balloon's corners, as near the hole's centre as it can.
            const qreal firstTail = std::max(left + Theme::margin, hole.left());
            const qreal lastTail = std::min(left + width - Theme::margin, hole.right());
            if (firstTail > lastTail)
                continue;
            const qreal centredTail = std::clamp(hole.center().x(), firstTail, lastTail);
            for (qreal top = Theme::margin; top + height <= screenHeight - Theme::margin; top += PLACE_STEP) {
                const QRectF body(left, top, width, height);
                const bool isAbove = body.bottom() <= ring.top();
                if (body.intersects(ring) || (!isAbove && body.top() < ring.bottom()))
                    continue;
                qreal cost = lonely + coverCost(body);
                // Nearer the hole, and wider, is better, other things alike.
                cost += (isAbove ? ring.top() - body.bottom() : body.top() - ring.bottom()) / screenHeight;
                cost += (widest - width) / widest / 2;
                if (best && cost >= best->Cost)
                    continue;
                // The tail that crosses least, the centred one where others cross as much.
                qreal tailX = centredTail;
                qreal leastCrossed = tailCost(body, isAbove, centredTail);
                for (qreal x = firstTail; leastCrossed > 0 && x <= lastTail; x += Theme::gap / 2.0) {
                    const qreal crossed = tailCost(body, isAbove, x);
                    if (crossed < leastCrossed) {
                        leastCrossed = crossed;
                        tailX = x;
                    }
                }
                cost += leastCrossed;
                if (!best || cost < best->Cost)
                    best = Place{cost, body, tailX};
            }
        }
    }
    if (best) {
        Set(balloonRect, best->Body);
        Set(balloonTailX, best->TailX);
        return;
    }
    const qreal height = heightAt(widest);
    const qreal left = std::clamp(hole.center().x() - widest / 2, qreal(Theme::margin),
                                  std::max<qreal>(Theme::margin, screenWidth - widest - Theme::margin));
    Set(balloonRect, QRectF(left, std::max<qreal>(Theme::margin, hole.top() - RING - TAIL - height), widest, height));
    Set(balloonTailX, std::clamp(hole.center().x(), left + Theme::margin, left + widest - Theme::margin));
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
