#include "play/battle/emotes/EmoteExchange.h"

#include "core/settings/SettingManager.h"
#include "engine/look/Theme.h"
#include "engine/view/CoordConverter.h"
#include "engine/view/Items.h"
#include "engine/view/Stage.h"

#include "play/battle/BattleRoomManager.h"
#include "play/battle/emotes/Emote.h"
#include <QQuickItem>

namespace {
/// More than two thumbs can keep in the air.
constexpr int MAX_FLYING_EMOTES = 24;
/// Their lower edge starts this share of the screen's height above its foot.
constexpr qreal FLOOR_SHARE = 0.008;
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
    if (tray)
        std::exchange(tray, nullptr)->Destroy();
}

void EmoteExchange::AddEmote(EmoteType type, bool isMyEmote)
{
    if (IsDestroyed() || findChildren<Emote*>().size() >= MAX_FLYING_EMOTES)
        return;
    const qreal floor = (1 - FLOOR_SHARE) * CoordConverter::PanelHeight();
    auto* emote = new Emote(this, type, isMyEmote, trayEnd(), floor, ceiling());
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
    // Two rows of buttons, clear of the eraser at the top of my frame's side and of the opponent's frame below.
    const qreal side = 2.0 * Theme::touchSize + 8;
    if (room >= Theme::touchSize + Theme::margin / 2.0 || myFrame.isEmpty() ||
        myFrame.right() + side + 8 > CoordConverter::PanelWidth())
        return;
    const qreal left = (myFrame.right() + CoordConverter::PanelWidth() - side) / 2;
    const qreal top = std::min(myFrame.top() + Theme::touchSize + Theme::margin / 2.0,
                               subFrame.isEmpty() ? CoordConverter::PanelHeight() : subFrame.top() - side - 8);
    tray->StackAt({std::max(left, myFrame.right() + 8), top});
}

qreal EmoteExchange::trayEnd() const
{
    const std::optional<QRectF> card = tray && !tray->IsStacked() ? tray->RectOf(u"emoteTray"_s) : std::nullopt;
    return card ? card->right() : Theme::margin;
}
