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

qreal EmoteExchange::trayEnd() const
{
    const std::optional<QRectF> card = tray ? tray->RectOf(u"emoteTray"_s) : std::nullopt;
    return card ? card->right() : Theme::margin;
}
