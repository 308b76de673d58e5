#include "play/battle/emotes/EmoteExchange.h"

#include "core/settings/SettingManager.h"
#include "engine/look/Theme.h"
#include "engine/view/CoordConverter.h"
#include "engine/view/Items.h"
#include "engine/view/Stage.h"
#include "handwriting/frame/LetterFrameLayouter.h"

#include "play/battle/BattleRoomManager.h"
#include "play/battle/emotes/Emote.h"
#include <QQuickItem>

namespace {
/// More than two thumbs can keep in the air.
constexpr int MAX_FLYING_EMOTES = 24;
/// Their lower edge starts this share of the screen's height above its foot.
constexpr qreal FLOOR_SHARE = 0.008;
/// Beside my frame the tray holds its three buttons in a column this high, with this much air around it.
constexpr qreal AIR = 8;
constexpr qreal STACKED_HEIGHT = 3.0 * Theme::touchSize + 2 * AIR;
/// As wide as the icons on the tray's buttons: mine fly no smaller.
constexpr qreal ICON_WIDTH = Theme::touchSize - 2 * 12;
/// Mine drift this far to the right as they fly.
constexpr qreal DRIFT = 60;
} // namespace

EmoteExchange::EmoteExchange(QObject* parent) : SceneObject(parent)
{
    connect(&BattleRoomManager::Instance(), &BattleRoomManager::emoteReceived, this,
            [this](EmoteType type) { AddEmote(type, false); });
}

void EmoteExchange::OfferTray()
{
    if (tray || !SettingManager::Instance().IsSendReceiveEmoteEnabled())
        return;
    tray = new EmoteButtonGroup(this);
    placeTray();
    Stage::Instance().Show(tray);
    connect(tray, &EmoteButtonGroup::emoteChosen, this, [this](EmoteType type) {
        AddEmote(type, true);
        BattleRoomManager::Instance().AddRemoteEmote(type);
        emit myEmoteSent(type);
    });
}

void EmoteExchange::RemoveTray()
{
    lane.reset();
    if (tray)
        std::exchange(tray, nullptr)->Destroy();
}

void EmoteExchange::AddEmote(EmoteType type, bool isMyEmote)
{
    if (IsDestroyed() || findChildren<Emote*>().size() >= MAX_FLYING_EMOTES)
        return;
    const std::optional<QRectF> column = TrayArea();
    // Mine rise no higher than my frame's top, and stay under a button that stands above them.
    const auto ceilingOver = [this](const QRectF& path) {
        qreal top = myFrame.top();
        if (const QRectF above = button ? button() : QRectF();
            !above.isEmpty() && above.left() < path.right() && above.right() > path.left())
            top = std::max(top, above.bottom() + AIR);
        return top;
    };
    Emote* emote = nullptr;
    if (isMyEmote && lane) {
        // Up from the tray's foot, in the lane beside it.
        emote = new Emote(this, type, true, lane->left(), 0, lane->bottom(), ceilingOver(*lane), lane->width());
    } else if (isMyEmote && column) {
        // Up from the tray's top, in the column above it beside my frame.
        emote = new Emote(this, type, true, column->left(), 0, column->top() - AIR, ceilingOver(*column));
    } else {
        const qreal floor = (1 - FLOOR_SHARE) * CoordConverter::PanelHeight();
        emote = new Emote(this, type, isMyEmote, trayEnd() + Theme::margin, DRIFT, floor, ceiling());
    }
    Stage::Instance().Show(emote);
    emote->SpawnAndMove();
}

qreal EmoteExchange::ceiling() const
{
    qreal lowest = framesFoot;
    for (const SceneObject* plate : plates) {
        QQuickItem* view = plate->ViewItem();
        const QQuickItem* item = view ? Items::Find(*view, u"namePlate"_s) : nullptr;
        // Where it stands when shown, whatever it is scaled by while it comes and goes.
        if (item && item->parentItem())
            lowest = std::max(
                lowest,
                item->parentItem()->mapRectToItem(Stage::Instance().Root(), {item->position(), item->size()}).bottom());
    }
    return lowest;
}

void EmoteExchange::placeTray()
{
    // A row of buttons needs its height and a little air below the name plates.
    const qreal room = CoordConverter::PanelHeight() - ceiling();
    // A column of buttons beside my frame, clear of its paper and of the screen's edge, at the foot of the column just
    // above the opponent's frame: the column's top is left to the balloons that point into my frame.
    const qreal width = Theme::touchSize;
    const qreal myPaper = myFrame.width() * LetterFrameLayouter::PAPER_REACH + AIR;
    if (room >= Theme::touchSize + Theme::margin / 2.0 || myFrame.isEmpty() ||
        myFrame.right() + myPaper + width + AIR > CoordConverter::PanelWidth())
        return;
    const qreal left =
        std::max((myFrame.right() + CoordConverter::PanelWidth() - width) / 2, myFrame.right() + myPaper);
    const qreal foot = subFrame.isEmpty() ? myFrame.bottom()
                                          : subFrame.top() - subFrame.width() * LetterFrameLayouter::PAPER_REACH - AIR;
    const qreal top = std::max(myFrame.top(), foot - STACKED_HEIGHT);
    // Where the tray at the screen's margin leaves mine a lane beside it, between it and my paper, at least as wide
    // as its icons, it stands there and they rise in the lane: the column above the tray is short wherever a button
    // stands above it.
    const qreal atMargin = CoordConverter::PanelWidth() - Theme::margin - width;
    if (const QRectF beside(QPointF(myFrame.right() + myPaper, top), QPointF(atMargin - AIR, top + STACKED_HEIGHT));
        beside.width() >= ICON_WIDTH) {
        lane = beside;
        tray->StackAt({atMargin, top});
        return;
    }
    tray->StackAt({left, top});
}

std::optional<QRectF> EmoteExchange::TrayArea() const
{
    if (!tray || !tray->IsStacked())
        return std::nullopt;
    return QRectF(tray->Corner(), QSizeF(Theme::touchSize, STACKED_HEIGHT));
}

qreal EmoteExchange::trayEnd() const
{
    const std::optional<QRectF> card = tray && !tray->IsStacked() ? tray->RectOf(u"emoteTray"_s) : std::nullopt;
    return card ? card->right() : Theme::margin;
}
