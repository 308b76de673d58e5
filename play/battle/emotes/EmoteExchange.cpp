#include "play/battle/emotes/EmoteExchange.h"

#include "core/settings/SettingManager.h"
#include "engine/view/Stage.h"
#include "play/battle/BattleRoomManager.h"
#include "play/battle/emotes/Emote.h"

namespace {
/// More than two thumbs can keep in the air.
constexpr int MAX_FLYING_EMOTES = 24;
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
    auto* emote = new Emote(this, type, isMyEmote, lowestAltitude, ceiling);
    Stage::Instance().Show(emote);
    emote->SpawnAndMove();
}
