#include "handwriting/frame/HintMessage.h"

#include "core/MenuStringManager.h"
#include "core/ParamTable.h"
#include "engine/look/Theme.h"
#include "engine/view/CoordConverter.h"
#include "engine/view/Stage.h"

namespace {

constexpr float DISAPPEAR_TIME = 1;
constexpr int LONG_TEXT_LENGTH = 10;
/// A balloon's tail, and the least width of a column beside what it keeps off, in panel units.
constexpr qreal TAIL = 24;
constexpr qreal MIN_COLUMN = 200;
/// Between the column's edge and the screen's.
constexpr qreal SCREEN_EDGE = 8;

} // namespace

HintMessage* HintMessage::CreateAndShow(QObject* parent, const QString& message, Vec2 relativePosition, FrameType type,
                                        bool usePlainText)
{
    auto* balloon = new HintMessage(parent);
    balloon->Setup(message, relativePosition, type, DEFAULT_DISPLAY_TIME, usePlainText, false, DEFAULT_SIZE);
    balloon->OpenOnStage();
    return balloon;
}

HintMessage* HintMessage::Create(QObject* parent, const QString& message, Vec2 relativePosition, FrameType type,
                                 bool usePlainText, float relativeSize)
{
    QSizeF scaled = DEFAULT_SIZE * relativeSize;
    if ((usePlainText ? message : UiText(message)).size() >= LONG_TEXT_LENGTH)
        scaled.rheight() *= 1.5;
    auto* balloon = new HintMessage(parent);
    balloon->Setup(message, relativePosition, type, DEFAULT_DISPLAY_TIME, usePlainText, false, scaled);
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
    pivot = type == FrameType::Center ? QPointF(0.5, 0.5) : QPointF(relativePosition.x < 0 ? 0.1 : 0.9, 1);
    size = balloonSize;
    guideDisplayTime = displayTime;
    isClosable = closable;
    emit changed();
}

void HintMessage::KeepOff(Vec2 centre, Vec2 halfSize, bool raised, const QList<QRectF>& taken)
{
    Set(isRaised, raised);
    const QRectF off(0.5 + centre.x - halfSize.x, 0.5 - centre.y - halfSize.y, 2 * halfSize.x, 2 * halfSize.y);
    Set(keepOff, off);
    // As the view draws it at its least: its size and its tail, one balloon more when raised; fractions of the area.
    const qreal width = size.width() / CoordConverter::PanelWidth();
    const qreal height = (size.height() + TAIL) / CoordConverter::PanelHeight() * (raised ? 2 : 1);
    const qreal left = std::clamp(place.x() - pivot.x() * width, 0.0, 1 - width);
    const auto isFree = [&](qreal top) {
        const QRectF body(left, top, width, height);
        return top >= 0 && body.bottom() <= 1 &&
               std::ranges::none_of(taken, [&](const QRectF& rect) { return rect.intersects(body); });
    };
    const qreal edge = SCREEN_EDGE / CoordConverter::PanelWidth();
    const qreal rightColumn = 1 - off.right() - edge;
    const qreal leftColumn = off.left() - edge;
    Side chosen = Side::Below;
    qreal room = 0;
    if (isFree(off.bottom())) {
        chosen = Side::Below;
    } else if (isFree(off.top() - height)) {
        chosen = Side::Above;
    } else if (std::max(leftColumn, rightColumn) >= MIN_COLUMN / CoordConverter::PanelWidth()) {
        chosen = rightColumn >= leftColumn ? Side::Right : Side::Left;
        room = std::max(leftColumn, rightColumn);
    } else {
        // Nowhere clear: below where the screen holds it, as before anything was taken.
        chosen = off.bottom() + height <= 1 || off.top() - height < 0 ? Side::Below : Side::Above;
    }
    Set(standing, chosen);
    Set(roomWidth, room);
    emit changed();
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
