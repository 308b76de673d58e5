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
/// What covering a thing under the shade weighs: the header, a title or a button with a caption most, a row's text
/// less, and a card, a text, a tile or a tab's margin least; cutting through the header, leaving a part of it in
/// sight beside the balloon, weighs as much as covering four buttons whole. All of it together weighs less than a
/// line more than the message needs; but a text cut, or a control cut or come nearer than the theme's margin without
/// being covered whole, weighs more than that line: a sliver of a button or a title beside a balloon reads as a fault.
qreal weightOf(TutorialDisplay::Kind kind)
{
    switch (kind) {
    case TutorialDisplay::Kind::Kept:
    case TutorialDisplay::Kind::Title:
    case TutorialDisplay::Kind::Control: return 1;
    case TutorialDisplay::Kind::Row: return 0.5;
    default: return 0.25;
    }
}
constexpr qreal CUT_WEIGHT = 4;
/// Each line more than the message takes at the widest balloon: its lines grow short and choppy.
constexpr qreal EXTRA_LINE_WEIGHT = 40;
constexpr qreal CUT_CONTROL_WEIGHT = EXTRA_LINE_WEIGHT + 20;
/// Growing over a control, for each unit the balloon grows: a screen's height of it as much as standing that far off.
constexpr qreal GROWTH_WEIGHT = 30;
/// A word left alone on a line, or a sentence's first words left at a line's end: less than a line more.
constexpr qreal LONE_WORD_WEIGHT = 8;
/// A screen's height between the balloon and the hole.
constexpr qreal DISTANCE_WEIGHT = 30;
/// A long tail drawn across a card it does not stand on; across any text it is never drawn where another place is.
constexpr qreal CROSSED_WEIGHT = 100;
constexpr qreal CROSSED_TEXT_WEIGHT = 10000;
constexpr qreal SPARE = 4;
/// A title or a row's text keeps this much air from the balloon.
constexpr qreal AIR = 14;
/// A balloon narrower than a dialog, to find room beside the things around the hole, is no narrower than this.
constexpr qreal NARROWEST = 400;
constexpr qreal NARROWER_BY = 8;
/// The tail, drawn from the balloon to the hole's ring, ends this far from the hole.
constexpr qreal TAIL_END = 20;
/// A tail longer than this is drawn as a line.
constexpr qreal SHORT_TAIL = 2 * Theme::gap;
/// A short tail, a square's corner, reaches this far out of the balloon, and this far either side of its middle.
constexpr qreal SHORT_TAIL_LENGTH = 31;
constexpr qreal SHORT_TAIL_SIDE = 16;

/// A balloon covers these whole or keeps clear of them.
bool isWhole(TutorialDisplay::Kind kind)
{
    using Kind = TutorialDisplay::Kind;
    return kind == Kind::Control || kind == Kind::Title || kind == Kind::Row || kind == Kind::Text;
}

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
    Room room{screen, hole, {}, {}, {}};
    for (const QQuickItem* item : items) {
        if (!isSeen(*item) || (screenOfHole && topmostBelow(*stage, *item) != screenOfHole))
            continue;
        const QRectF rect = shownRect(*item).intersected(screen);
        if (rect.isEmpty() || rect.intersects(hole))
            continue;
        if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty() &&
            item->property("font").value<QFont>().family() != Theme::iconFont)
            room.Letters.append(rect);
        // A long tail crosses no card, nor a tile, which is a card to be tapped.
        const bool isCard = Items::DerivesFrom(*item, "Card");
        if (isCard)
            room.Cards.append(rect);
        if (item->objectName() == u"header") {
            room.Around.append({rect, Kind::Kept});
        } else if (isCard && !isPressable(*item) && !hasPressableAbove(*item)) {
            room.Around.append({rect, Kind::Card});
        } else if (isPressable(*item)) {
            room.Around.append({rect, isButton(*item) || isTab(*item) ? Kind::Control : Kind::Tile});
            // A switch's tab is a control it had better not cover, nor come within the theme's margin of.
            if (isTab(*item))
                room.Around.append(
                    {rect.adjusted(-Theme::margin, -Theme::margin, Theme::margin, Theme::margin), Kind::NearTab});
        } else if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty() &&
                   item->property("font").value<QFont>().family() != Theme::iconFont &&
                   !hasPressableAbove(*item, "Button")) {
            // A button's caption weighs with the button; the name on a tile is read as any other text, but not
            // that of a list's row, nor a title.
            const bool isOnTile = hasPressableAbove(*item);
            const bool isTitle = !isOnTile && item->property("font").value<QFont>().pixelSize() >= Theme::textLarge;
            if (isTitle || (isOnTile && isInList(*item)))
                room.Around.append({rect.adjusted(-AIR, -AIR, AIR, AIR), isTitle ? Kind::Title : Kind::Row});
            else
                room.Around.append({rect, Kind::Text});
        }
    }
    const Placement placement = Place(room, message);
    grown = placement.Grown;
    Set(balloonRect, placement.Body);
    Set(balloonTailX, placement.TailX);
}

TutorialDisplay::Placement TutorialDisplay::Place(const Room& room, const QString& message)
{
    const QRectF& hole = room.Hole;
    const qreal screenWidth = room.Screen.width();
    const qreal screenHeight = room.Screen.height();
    const qreal widest = std::min<qreal>(Theme::dialogWidth, screenWidth - 2 * Theme::margin);
    QFont font(Theme::uiFont);
    font.setPixelSize(Theme::textBody);
    // As its balanced label measures it: a title's bold letters bold.
    const QString text = RichText::KeepParagraph(RichText::ToPlainText(message));
    const auto linesAt = [&](qreal width) {
        return std::max(
            qsizetype(1),
            RichText::BalanceMarkup(message, font, width - 2 * MESSAGE_SIDE).value(u"widths"_s).toList().size());
    };
    const auto heightOf = [&](qsizetype lines) {
        return lines * QFontMetricsF(font).height() + 2 * Theme::gap + MESSAGE_FOOT;
    };
    const auto heightAt = [&](qreal width) { return heightOf(linesAt(width)); };
    const qsizetype fewestLines = linesAt(widest);
    // What it covers: whole things, with a little to spare, weigh less than things cut through.
    const auto coverCost = [&](const QRectF& body) {
        qreal cost = 0;
        const QRectF hidden = body.adjusted(SPARE, SPARE, -SPARE, -SPARE);
        for (const Covered& each : room.Around) {
            if (isWhole(each.What)) {
                // Covered whole, or kept clear of: a control by the margin.
                const qreal keep = each.What == Kind::Control ? Theme::margin : 0;
                const QRectF near = each.Rect.adjusted(-keep, -keep, keep, keep);
                if (near.intersects(body) && !hidden.contains(each.Rect))
                    cost += CUT_CONTROL_WEIGHT;
                else if (each.Rect.intersects(body))
                    cost += weightOf(each.What);
                continue;
            }
            if (!each.Rect.intersects(body))
                continue;
            cost += weightOf(each.What);
            if (!hidden.contains(each.Rect) && each.What != Kind::Card && each.What != Kind::Tile &&
                each.What != Kind::NearTab)
                cost += CUT_WEIGHT;
        }
        return cost;
    };
    // The body grown over the controls and texts it cuts, with a little to spare, as long as it keeps within the
    // screen's margins and off `ring`, and grows only a little, by no more than half its message's height across and
    // as much down, or its message would stand in a box half empty; or the body as it is.
    const QRectF inside = room.Screen.adjusted(Theme::margin, Theme::margin, -Theme::margin, -Theme::margin);
    const auto grownOver = [&](const QRectF& body, const QRectF& ring) {
        const qreal mostGrowth = (body.height() - 2 * Theme::gap - MESSAGE_FOOT) / 2;
        QRectF grown = body;
        for (bool isGrowing = true; isGrowing;) {
            isGrowing = false;
            const QRectF hidden = grown.adjusted(SPARE, SPARE, -SPARE, -SPARE);
            for (const Covered& each : room.Around) {
                if (!isWhole(each.What) || !each.Rect.intersects(grown) || hidden.contains(each.Rect))
                    continue;
                grown |= each.Rect.adjusted(-2 * SPARE, -2 * SPARE, 2 * SPARE, 2 * SPARE);
                isGrowing = true;
            }
            if (!inside.contains(grown) || (!ring.isEmpty() && grown.intersects(ring)) ||
                grown.height() - body.height() > mostGrowth || grown.width() - body.width() > mostGrowth)
                return body;
        }
        return grown;
    };
    const auto marginsOf = [](const QRectF& body, const QRectF& grown) {
        return QMarginsF(body.left() - grown.left(), body.top() - grown.top(), grown.right() - body.right(),
                         grown.bottom() - body.bottom());
    };
    const auto growthCost = [&](const QMarginsF& grown) {
        return GROWTH_WEIGHT * (grown.left() + grown.top() + grown.right() + grown.bottom()) / screenHeight;
    };
    // How its lines read where the message is set at `width`: lines more than it needs, and words left alone or
    // hanging at a line's end.
    const auto linesCost = [&](qreal width, qsizetype lines) {
        const qreal measure = width - 2 * MESSAGE_SIDE;
        return EXTRA_LINE_WEIGHT * qreal(lines - fewestLines) +
               LONE_WORD_WEIGHT *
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
        QMarginsF bestGrown;
        qreal least = 0;
        for (qreal width = widest; width >= narrowest; width -= NARROWER_BY) {
            const qsizetype lines = linesAt(width);
            const qreal height = heightOf(lines);
            const qreal lonely = linesCost(width, lines);
            for (qreal top = Theme::margin; top + height <= screenHeight - Theme::margin; top += PLACE_STEP) {
                const QRectF own((screenWidth - width) / 2, top, width, height);
                const QRectF body = grownOver(own, {});
                // With nothing to stand near, a screen away from that height weighs as much as covering a button.
                const qreal cost = lonely + coverCost(body) + growthCost(marginsOf(own, body)) +
                                   std::abs(top - wanted) / screenHeight + (widest - width) / widest / 2;
                if (!best || cost < least) {
                    best = body;
                    bestGrown = marginsOf(own, body);
                    least = cost;
                }
            }
        }
        return {best.value_or(QRectF((screenWidth - widest) / 2, wanted, widest, heightAt(widest))), screenWidth / 2,
                bestGrown};
    }
    const QRectF ring = hole.adjusted(-RING - TAIL, -RING - TAIL, RING + TAIL, RING + TAIL);
    struct Place {
        qreal Cost;
        QRectF Body;
        qreal TailX;
        QMarginsF Grown;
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
        for (const QRectF& text : room.Letters) {
            if (line.intersects(text) && !body.intersects(text))
                cost += CROSSED_TEXT_WEIGHT;
        }
        if (!isLong)
            return cost;
        for (const QRectF& card : room.Cards) {
            if (line.intersects(card) && !body.intersects(card))
                cost += CROSSED_WEIGHT;
        }
        for (const Covered& each : room.Around) {
            if (line.intersects(each.Rect))
                cost += weightOf(each.What) / 4;
        }
        return cost;
    };
    for (qreal width = widest; width >= narrowest; width -= NARROWER_BY) {
        const qsizetype lines = linesAt(width);
        const qreal height = heightOf(lines);
        const qreal lonely = linesCost(width, lines);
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
                const QRectF own(left, top, width, height);
                const bool isAbove = own.bottom() <= ring.top();
                if (own.intersects(ring) || (!isAbove && own.top() < ring.bottom()))
                    continue;
                const QRectF body = grownOver(own, ring);
                const QMarginsF grown = marginsOf(own, body);
                qreal cost = lonely + coverCost(body) + growthCost(grown);
                // Nearer the hole, and wider, is better, other things alike.
                cost += DISTANCE_WEIGHT * (isAbove ? ring.top() - body.bottom() : body.top() - ring.bottom()) /
                        screenHeight;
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
                    best = Place{cost, body, tailX, grown};
            }
        }
    }
    if (best)
        return {best->Body, best->TailX, best->Grown};
    const qreal height = heightAt(widest);
    const qreal left = std::clamp(hole.center().x() - widest / 2, qreal(Theme::margin),
                                  std::max<qreal>(Theme::margin, screenWidth - widest - Theme::margin));
    return {QRectF(left, std::max<qreal>(Theme::margin, hole.top() - RING - TAIL - height), widest, height),
            std::clamp(hole.center().x(), left + Theme::margin, left + widest - Theme::margin)};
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
