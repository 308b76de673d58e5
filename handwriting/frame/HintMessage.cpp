#include "handwriting/frame/HintMessage.h"

#include "core/MenuStringManager.h"
#include "core/ParamTable.h"
#include "engine/look/RichText.h"
#include "engine/look/Theme.h"
#include "engine/view/CoordConverter.h"
#include "engine/view/Stage.h"

#include <QFontMetricsF>

namespace {

constexpr float DISAPPEAR_TIME = 1;
constexpr int LONG_TEXT_LENGTH = 10;
/// The least width of a column beside what a balloon keeps off, in panel units.
constexpr qreal MIN_COLUMN = 200;
/// What a balloon keeps between itself and its area's edges, in the view's units.
constexpr qreal AREA_EDGE = 8;
/// A balloon of two lines beside what it keeps off, and the air it keeps from what is taken there, in panel units.
constexpr qreal ASIDE_HEIGHT = 72;
constexpr qreal AIR = 8;

/// The stretch of the column that is clear of the taken rectangles and tall enough for a
/// balloon beside, nearest `place`; the whole column where none is.
QRectF clearStretch(QRectF column, const QList<QRectF>& taken, qreal place)
{
    const qreal air = AIR / CoordConverter::PanelHeight();
    const qreal least = ASIDE_HEIGHT / CoordConverter::PanelHeight();
    QList<std::pair<qreal, qreal>> blocked;
    for (const QRectF& rect : taken) {
        if (rect.right() > column.left() && rect.left() < column.right())
            blocked.append({rect.top() - air, rect.bottom() + air});
    }
    std::ranges::sort(blocked);
    QList<std::pair<qreal, qreal>> stretches;
    qreal from = column.top();
    for (const auto& [top, bottom] : blocked) {
        if (top > from)
            stretches.append({from, std::min(top, column.bottom())});
        from = std::max(from, bottom);
    }
    if (from < column.bottom())
        stretches.append({from, column.bottom()});
    QRectF chosen = column;
    qreal nearest = 2;
    for (const auto& [top, bottom] : stretches) {
        if (bottom - top < least)
            continue;
        const qreal distance = place < top ? top - place : place > bottom ? place - bottom : 0;
        if (distance < nearest) {
            nearest = distance;
            chosen = QRectF(QPointF(column.left(), top), QPointF(column.right(), bottom));
        }
    }
    return chosen;
}

} // namespace

HintMessage* HintMessage::CreateAndShow(QObject* parent, const QString& message, Vec2 relativePosition, FrameType type,
                                        bool usePlainText)
{
    auto* balloon = new HintMessage(parent);
    balloon->Setup(message, relativePosition, type, DEFAULT_DISPLAY_TIME, usePlainText, false, DEFAULT_SIZE);
    balloon->OpenOnStage();
    return balloon;
}

QSizeF HintMessage::CommentSize(const QString& text)
{
    return scaledSize(text, COMMENT_SIZE);
}

QSizeF HintMessage::scaledSize(const QString& text, float relativeSize)
{
    QSizeF scaled = DEFAULT_SIZE * relativeSize;
    if (text.size() >= LONG_TEXT_LENGTH)
        scaled.rheight() *= 1.5;
    return scaled;
}

HintMessage* HintMessage::Create(QObject* parent, const QString& message, Vec2 relativePosition, FrameType type,
                                 bool usePlainText, float relativeSize)
{
    auto* balloon = new HintMessage(parent);
    balloon->Setup(message, relativePosition, type, DEFAULT_DISPLAY_TIME, usePlainText, false,
                   scaledSize(usePlainText ? message : UiText(message), relativeSize));
    balloon->measure = COMMENT_MEASURE;
    return balloon;
}

HintMessage::HintMessage(QObject* parent) : SceneObject(parent)
{
    SetSortingLayer(SortingLayer::DrawContents, ParamTable::DRAW_CONTENTS_MESSAGE);
}

void HintMessage::Setup(const QString& message, Vec2 relativePosition, FrameType type, float displayTime,
                        bool usePlainText, bool closable, QSizeF balloonSize)
{
    key = usePlainText ? QString() : message;
    plainText = usePlainText ? message : QString();
    place = {0.5 + relativePosition.x, 0.5 - relativePosition.y};
    // The balloon reaches toward the middle of the screen.
    pivot = type == FrameType::Center ? QPointF(0.5, 0.5)
            : type == FrameType::Over ? QPointF(0.5, 1)
                                      : QPointF(relativePosition.x < 0 ? 0.1 : 0.9, 1);
    hasTail = type == FrameType::BottomCorner;
    size = balloonSize;
    measure = 2 * balloonSize.width();
    guideDisplayTime = displayTime;
    isClosable = closable;
    emit changed();
}

void HintMessage::KeepOff(Vec2 centre, Vec2 halfSize, bool raised, const QList<QRectF>& taken)
{
    const QRectF off(0.5 + centre.x - halfSize.x, 0.5 - centre.y - halfSize.y, 2 * halfSize.x, 2 * halfSize.y);
    Set(keepOff, off);
    // As the view draws it at its least: its size and its tail; fractions of the area. It keeps the theme's margin
    // from the screen's sides and top, as every balloon does.
    const qreal edge = Theme::margin / CoordConverter::PanelWidth();
    const qreal edgeY = Theme::margin / CoordConverter::PanelHeight();
    const qreal width = shownWidth() / CoordConverter::PanelWidth();
    const qreal height = (size.height() + Theme::balloonTail) / CoordConverter::PanelHeight();
    // Centred on its place, and no wider out than what it keeps off where it fits across that.
    qreal least = edge;
    qreal most = std::max(edge, 1 - width - edge);
    if (width <= off.width()) {
        least = std::max(least, off.left());
        most = std::min(most, off.right() - width);
    }
    const qreal left = std::clamp(place.x() - pivot.x() * width, least, std::max(least, most));
    Set(leftEdge, left);
    const auto isFree = [&](qreal top, qreal tall) {
        const QRectF body(left, top, width, tall);
        return top >= edgeY && body.bottom() <= 1 &&
               std::ranges::none_of(taken, [&](const QRectF& rect) { return rect.intersects(body); });
    };
    const qreal rightColumn = 1 - off.right() - edge;
    const qreal leftColumn = off.left() - edge;
    const bool hasColumn = std::max(leftColumn, rightColumn) >= MIN_COLUMN / CoordConverter::PanelWidth();
    // Where a balloon that is not raised stands: below, else above, else beside.
    Side first = Side::Below;
    if (isFree(off.bottom(), height))
        first = Side::Below;
    else if (isFree(off.top() - height, height))
        first = Side::Above;
    else if (hasColumn)
        first = rightColumn >= leftColumn ? Side::Right : Side::Left;
    else
        // Nowhere clear: below where the screen holds it, as before anything was taken.
        first = off.bottom() + height <= 1 || off.top() - height < 0 ? Side::Below : Side::Above;

    Side chosen = first;
    bool stacked = false;
    if (raised) {
        // A second balloon at the same place takes the other side where it is clear, else the column beside, and
        // only where neither has room stands one balloon further out than the first.
        if (first == Side::Below && isFree(off.top() - height, height))
            chosen = Side::Above;
        else if (first == Side::Above && isFree(off.bottom(), height))
            chosen = Side::Below;
        else if (first != Side::Right && first != Side::Left && hasColumn)
            chosen = rightColumn >= leftColumn ? Side::Right : Side::Left;
        else if (first == Side::Right && leftColumn >= MIN_COLUMN / CoordConverter::PanelWidth())
            chosen = Side::Left;
        else if (first == Side::Left && rightColumn >= MIN_COLUMN / CoordConverter::PanelWidth())
            chosen = Side::Right;
        else
            stacked = true;
    }
    Set(isRaised, stacked);
    Set(standing, chosen);
    if (chosen == Side::Right || chosen == Side::Left) {
        // Beside what it keeps off, and no higher or lower.
        const QRectF column(QPointF(chosen == Side::Right ? off.right() : edge, std::max(0.0, off.top())),
                            QPointF(chosen == Side::Right ? 1 - edge : off.left(), std::min(1.0, off.bottom())));
        Set(room, clearStretch(column, taken, place.y()));
        body = room;
    } else {
        Set(room, QRectF());
        const qreal out = stacked ? height : 0;
        body = QRectF(left, chosen == Side::Below ? off.bottom() + out : off.top() - height - out, width, height);
    }
    emit changed();
}

void HintMessage::PointAt(const QList<Vec2>& points)
{
    if (keepOff.isEmpty() || standing == Side::Right || standing == Side::Left)
        return;
    const qreal edge = standing == Side::Below ? body.top() : body.bottom();
    std::optional<QPointF> nearest;
    qreal least = 0;
    for (const Vec2 point : points) {
        const QPointF at(0.5 + point.x, 0.5 - point.y);
        const qreal dx = (at.x() - std::clamp(at.x(), body.left(), body.right())) * CoordConverter::PanelWidth();
        const qreal dy = (at.y() - edge) * CoordConverter::PanelHeight();
        if (!nearest || dx * dx + dy * dy < least) {
            nearest = at;
            least = dx * dx + dy * dy;
        }
    }
    if (nearest)
        Set(target, *nearest);
}

qreal HintMessage::shownWidth() const
{
    QFont font(Theme::uiFont);
    font.setPixelSize(Theme::textBody);
    font.setWeight(QFont::Bold);
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& line : (key.isEmpty() ? plainText : RichText::ToPlainText(UiText(key))).split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return std::max(size.width(), std::ceil(std::min(widest, measure)) + 2 * TEXT_SIDE + 1);
}

qreal HintMessage::Edge()
{
    return AREA_EDGE;
}

void HintMessage::Open()
{
    clip.PlayIn(u"Appear"_s, Theme::normalSeconds);
    Invoke(u"Close"_s, guideDisplayTime, [this] { Close(); });
}

void HintMessage::OpenOnStage()
{
    Stage::Instance().Show(this);
    Open();
}

void HintMessage::Close()
{
    if (isClosing)
        return;
    Set(isClosing, true);
    clip.PlayOut(u"Disappear"_s, DISAPPEAR_TIME, [this] {
        Destroy();
        RunHandler(OnMessageShownHandler);
    });
}
