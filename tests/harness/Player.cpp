/*
 * Finds items in the stage's tree by object name or shown text, and turns them into taps and typed
 * text. Both forms of Tap go through tapWhenReady, which polls on virtual time until the target
 * can be pressed and rests, and then hands its centre to TapAt. Find waits in the same way, while
 * FindAll, IsVisible and Sees judge the present moment. A wait that runs out ends in fail, which
 * throws with the texts on screen. IllegibleParts stands apart: it measures contrast from the
 * items' colours and opacities.
 */
#include "tests/harness/Player.h"

#include "engine/look/Theme.h"
#include "engine/view/Items.h"
#include "tests/support/EngineTest.h"

#include <QQuickWindow>
#include <QTextDocument>
#include <QtTest/qtestkeyboard.h>
#include <cmath>

namespace Player {

namespace {

constexpr float PATIENCE_SECONDS = 10;

QQuickItem& stage()
{
    return *Stage::Instance().Root();
}

/// What a player reads: without the invisible joiners that keep a phrase on one line.
QString readable(QString text)
{
    return text.remove(QChar(0x2060)).replace(u"&nbsp;"_s, QChar(QChar::Nbsp));
}

/// Whether a shown text holds the wanted one, where a no-break space that keeps words on a line reads as a space. A
/// no-break space in the wanted text asks for one.
bool holds(const QString& shown, const QString& wanted, bool isWhole = false)
{
    QString spaced = shown;
    spaced.replace(QChar::Nbsp, u' ');
    // A wanted "a b" matches "a b" with either kind of space, through `spaced`; a wanted text with
    // a no-break space can match only `shown`. With isWhole the texts must be equal, not just
    // contain the wanted one.
    return isWhole ? shown == wanted || spaced == wanted : shown.contains(wanted) || spaced.contains(wanted);
}

/// A text that the item reads as markup shows without its tags: "<b>x</b>" in bold is "x".
QString shownText(const QQuickItem& item)
{
    if (!item.inherits("QQuickText") && !item.inherits("QQuickTextEdit"))
        return {};
    QString text = item.property("text").toString();
    const auto format = static_cast<Qt::TextFormat>(item.property("textFormat").toInt());
    if (format == Qt::RichText || format == Qt::MarkdownText || format == 4 /* styled */
        || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        if (format == Qt::MarkdownText)
            document.setMarkdown(text);
        else
            document.setHtml(text);
        // toRawText keeps no-break spaces, which toPlainText would turn into plain ones, and
        // holds() could then no longer tell them apart. In return, the raw separators have to be
        // made into line breaks here.
        text = document.toRawText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    }
    return readable(text);
}

QStringList textsIn(QQuickItem& root)
{
    QStringList texts;
    for (const QQuickItem* item : Items::Tree(root)) {
        if (item->isVisible() && !shownText(*item).isEmpty())
            texts.append(shownText(*item));
    }
    return texts;
}

[[noreturn]] void fail(const QString& what)
{
    // Keeps the last 900 characters of the joined texts, which are those latest in tree order.
    throw std::runtime_error((what + u"\nOn screen: "_s + textsIn(stage()).join(u" | "_s).right(900)).toStdString());
}

// Object names win: items that only show the text are returned when no visible item bears the
// name. So a caption equal to some control's name does not add to the matches.
QList<QQuickItem*> matchesIn(QQuickItem& root, const QString& name)
{
    QList<QQuickItem*> named;
    QList<QQuickItem*> showing;
    for (QQuickItem* item : Items::Tree(root)) {
        if (!item->isVisible())
            continue;
        if (item->objectName() == name)
            named.append(item);
        else if (holds(shownText(*item), name, true))
            showing.append(item);
    }
    return named.isEmpty() ? showing : named;
}

QPointF centerOf(const QQuickItem& item)
{
    return Items::StageRect(item).center();
}

/// The item that would get a press at this place of the stage.
QQuickItem* receiverAt(QQuickItem& item, QPointF position)
{
    const bool isInside = item.contains(item.mapFromItem(&stage(), position));
    // A press outside an item can still reach a child that sticks out of it, unless the item
    // clips. A disabled or hidden item rules out its whole subtree.
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !isInside))
        return nullptr;
    QList<QQuickItem*> children = item.childItems();
    // Sorting by z and keeping the child order among equals gives the painting order. Walking it
    // backwards asks the frontmost child first, and the item itself comes last, behind its
    // children.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* receiver = receiverAt(**child, position))
            return receiver;
    }
    // Only mouse areas and text edits count as taking a press; anything else lets the search go on
    // to what lies behind it.
    const bool takesPresses = item.inherits("QQuickMouseArea") || item.inherits("QQuickTextEdit");
    return isInside && takesPresses ? &item : nullptr;
}

void scrollIntoSight(const QQuickItem& item)
{
    // Goes on past the nearest flickable, so that a list within a list is scrolled at both levels.
    // The place is measured anew for each, after the inner one has moved.
    for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable"))
            continue;
        const QPointF place = list->mapFromItem(&stage(), centerOf(item));
        const auto scroll = [list](const char* property, qreal position, qreal length) {
            // Brings the centre to the nearer edge of the middle 80 percent. In a list 500 high, a
            // centre at 700 is clamped to 450, so the content shifts by 250; one at -100 is
            // clamped to 50 and shifts by -150. A centre already inside the list moves nothing.
            const qreal shift = position - std::clamp(position, length * 0.1, length * 0.9);
            if (position < 1 || position > length - 1)
                list->setProperty(property, list->property(property).toReal() + shift);
        };
        scroll("contentX", place.x(), list->width());
        scroll("contentY", place.y(), list->height());
    }
}

// Polls `reachable`, which may scroll as a side effect, until it gives an item whose centre equals
// that of the check before. Centres at 100, 104 and 104 are ready at the third check. A check that
// finds nothing clears the memory, so an item that comes back must again be seen twice in one
// place.
void tapWhenReady(const QString& name, const std::function<QQuickItem*()>& reachable)
{
    std::optional<QPointF> place;
    const bool isReady = RunUntil(
        [&] {
            const QQuickItem* item = reachable();
            const auto before = std::exchange(place, item ? std::optional(centerOf(*item)) : std::nullopt);
            return place && place == before;
        },
        PATIENCE_SECONDS);
    if (!isReady)
        fail(u"Cannot tap \"%1\": it is %2."_s.arg(name, IsVisible(name) ? u"covered or disabled"_s : u"not there"_s));
    TapAt(*place);
}

} // namespace

QList<QQuickItem*> FindAll(const QString& name)
{
    Items::Settle(stage());
    QList<QQuickItem*> found = matchesIn(stage(), name);
    // A path is tried only when no item matches the whole name, slash included. "a/b/c" looks for
    // "c" inside whatever FindAll gives for "a/b", so paths of any depth resolve from the left.
    if (found.isEmpty() && name.contains(u'/')) {
        for (QQuickItem* outer : FindAll(name.section(u'/', 0, -2)))
            found += matchesIn(*outer, name.section(u'/', -1));
    }
    return found;
}

QQuickItem& Find(const QString& name)
{
    if (!RunUntil([&] { return IsVisible(name); }, PATIENCE_SECONDS))
        fail(u"There is no \"%1\"."_s.arg(name));
    // Searches again instead of keeping an item from the wait; the last match is the frontmost.
    return *FindAll(name).last();
}

namespace {

// Relative luminance as WCAG defines it: each sRGB channel is made linear before weighting. Black
// gives 0 and white 1, so their contrast is 1.05 / 0.05 = 21.
double luminance(const QColor& color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// An item's opacity property holds only its own share, so the shares up to the root are
// multiplied: 0.5 inside 0.5 shows at 0.25.
qreal shownOpacity(const QQuickItem& item)
{
    qreal opacity = 1;
    for (const QQuickItem* each = &item; each != nullptr; each = each->parentItem())
        opacity *= each->opacity();
    return opacity;
}

/// The nearest opaque rectangle that the item lies on, or the paper ground.
QColor faceUnder(const QQuickItem& item)
{
    for (const QQuickItem* each = item.parentItem(); each != nullptr; each = each->parentItem()) {
        // At each level the children come before the parent itself, since a background is often a
        // rectangle beside the text and not around it. The first opaque one in child order that
        // covers the item's centre is taken.
        for (QQuickItem* sibling : each->childItems()) {
            if (sibling == &item || !sibling->inherits("QQuickRectangle") || !sibling->isVisible())
                continue;
            const QColor color = sibling->property("color").value<QColor>();
            const QRectF face = sibling->mapRectToScene(sibling->boundingRect());
            if (color.alpha() == 255 && face.contains(item.mapRectToScene(item.boundingRect()).center()))
                return color;
        }
        const QColor own = each->property("color").value<QColor>();
        if (each->inherits("QQuickRectangle") && own.alpha() == 255)
            return own;
    }
    return {0xF4, 0xEC, 0xDA};
}

} // namespace

QStringList IllegibleParts(const QQuickItem& control)
{
    QStringList parts;
    for (QQuickItem* item : Items::Tree(const_cast<QQuickItem&>(control))) {
        if (!item->isVisible() || item->opacity() == 0)
            continue;
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
            const QColor ink = item->property("color").value<QColor>();
            const QColor face = faceUnder(*item);
            const qreal opacity = ink.alphaF() * shownOpacity(*item);
            // Blends the ink into the face as the screen would. Black on white at opacity 0.5
            // becomes mid grey with luminance 0.214, which gives 1.05 / 0.264, about 3.98:1, and
            // so is reported as a text.
            const auto mix = [&](float inkPart, float facePart) {
                return static_cast<float>(opacity * inkPart + (1 - opacity) * facePart);
            };
            const QColor shown = QColor::fromRgbF(mix(ink.redF(), face.redF()), mix(ink.greenF(), face.greenF()),
                                                  mix(ink.blueF(), face.blueF()));
            const double one = luminance(shown);
            const double other = luminance(face);
            const double contrast = (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
            // An icon out of reach is a shape to be made out, not words to be read, and faint: 3:1.
            const bool offIcon =
                !item->isEnabled() && item->property("font").value<QFont>().family() == Theme::iconFont;
            if (contrast < (offIcon ? 3.0 : 4.5))
                parts << u"%1 at %2:1"_s.arg(item->property("text").toString()).arg(contrast, 0, 'f', 2);
        } else if (item->inherits("QQuickImage") && item->property("status").toInt() == 1 &&
                   shownOpacity(*item) < 0.99) {
            parts << u"%1 faded to %2"_s.arg(item->objectName()).arg(shownOpacity(*item), 0, 'f', 2);
        }
    }
    return parts;
}

bool IsVisible(const QString& name)
{
    return !FindAll(name).isEmpty();
}

QString TextOf(const QString& name)
{
    QQuickItem& item = Find(name);
    const QVariant text = item.property("text");
    // A no-break space that keeps words on a line reads as a space.
    if (!text.isValid())
        return textsIn(item).join(u' ').replace(QChar::Nbsp, u' ');
    // Only a QQuickText has its markup resolved here; an editable field gives its text as it
    // stands.
    return (item.inherits("QQuickText") ? shownText(item) : readable(text.toString())).replace(QChar::Nbsp, u' ');
}

bool Sees(const QString& text)
{
    Items::Settle(stage());
    return std::ranges::any_of(textsIn(stage()), [&](const QString& shown) { return holds(shown, text); });
}

bool IsReachable(QQuickItem& item)
{
    // A tap on a caption counts for the control around it, whose touch area is one of its children.
    QQuickItem* receiver = receiverAt(stage(), centerOf(item));
    if (!receiver || !item.isEnabled())
        return false;
    const QQuickItem* control = receiver->parentItem();
    const bool isOfControl = control->property("minimumTarget").isValid() && control->isAncestorOf(&item);
    // Four cases count: the item takes the press itself, something inside it does, it lies inside
    // the receiver, or it belongs to the control whose touch area the receiver is. Such a control
    // is known by its minimumTarget property.
    return receiver == &item || item.isAncestorOf(receiver) || receiver->isAncestorOf(&item) || isOfControl;
}

void Tap(const QString& name, int index)
{
    tapWhenReady(name, [&]() -> QQuickItem* {
        QList<QQuickItem*> items = FindAll(name);
        std::ranges::stable_sort(items, {}, [](QQuickItem* item) {
            // Centres are rounded to whole units so that a row stays a row: at heights 99.8 and
            // 100.2 both become 100, and x decides.
            const QPoint center = centerOf(*item).toPoint();
            return std::pair(center.y(), center.x());
        });
        QList<QQuickItem*> reachable = items;
        reachable.removeIf([](QQuickItem* item) { return !IsReachable(*item); });
        // When too few items are reachable, the one at this index among all matches is scrolled
        // into sight. The list of reachable ones was made before that, so this check still gives
        // null and a later one finds the item.
        if (index >= reachable.size() && index < items.size())
            scrollIntoSight(*items[index]);
        return reachable.value(index);
    });
}

void Tap(QQuickItem& target)
{
    // The item may be destroyed during the wait. The QPointer then turns null, and the tap fails
    // with a message instead of touching a dead item.
    tapWhenReady(target.objectName(), [item = QPointer(&target)]() -> QQuickItem* {
        if (item)
            scrollIntoSight(*item);
        return item && IsReachable(*item) ? item.data() : nullptr;
    });
}

QPointF CenterOf(const QString& name)
{
    return centerOf(Find(name));
}

void Type(const QString& text)
{
    QQuickItem* field = Stage::Instance().Window()->activeFocusItem();
    if (!field || !field->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        fail(u"No text field has the focus."_s);
    // Sends the text first as a composition and then as a commit, as an input method does. The
    // second event's empty composition clears the first, so the text is entered once.
    QInputMethodEvent composing(text, {});
    QCoreApplication::sendEvent(field, &composing);
    QInputMethodEvent committed;
    committed.setCommitString(text);
    QCoreApplication::sendEvent(field, &committed);
    Step();
}

void Fill(const QString& field, const QString& text)
{
    Tap(field);
    // Without selecting and deleting, Type would add to the old text.
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Delete);
    Type(text);
    PressKey(Qt::Key_Return);
}

} // namespace Player
