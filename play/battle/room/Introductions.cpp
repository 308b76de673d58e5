/*
 * Exchanges the data with which two players present themselves, and keeps the opponent's. The
 * constructor registers one receiver per call, each of which checks or replaces doubtful values
 * before storing them. The senders take the player's `Contestant`, except for the frame width,
 * which is remembered here and must be set before it is broadcast. Against the computer the whole
 * opponent is set at once, without any call.
 */
#include "play/battle/room/Introductions.h"

#include "core/avatar/AvatarPartManager.h"
#include "play/battle/room/BattleChannel.h"

using namespace BattleCalls;

namespace {
constexpr int MAX_BELIEVABLE_COUNT = 999999;
constexpr int MAX_BELIEVABLE_RATE = 9999;
constexpr float MIN_FRAME_WIDTH = 1;
} // namespace

Introductions::Introductions(BattleChannel& channel, const net::RoomClient& rooms) : channel(channel), rooms(rooms)
{
    channel.Receive(IM_READY_TO_START_BATTLE, std::bind_front(&Introductions::onOpponentReady, this));
    channel.Receive(MY_FRAME_WIDTH, [this](float width) {
        // A width below the minimum is ignored, and an earlier accepted one stays.
        if (width >= MIN_FRAME_WIDTH)
            opponentsFrameWidth = width;
    });
    channel.Receive(MY_AVATAR_PART_ENTRIES, [this](const QString& text) {
        // Text that cannot be decoded leaves an empty map, not the parts received before.
        opponent.AvatarParts = AvatarPartManager::DeSerializeAvatarParts(text).value_or(AvatarPartMap());
    });
    channel.Receive(MY_AVATAR_PART_COLORS, [this](const QString& text) {
        opponent.AvatarColors = AvatarPartManager::DeSerializeAvatarColors(text).value_or(AvatarColorMap());
    });
    channel.Receive(PEN_TYPE, [this](const QString& type) {
        // The opponent's word is only looked up, and what is stored is the type of the tool found
        // or of the default.
        opponent.PenType = ToolManager::Instance().FindOrDefault(ToolCategory::Pen, type).Type;
    });
    channel.Receive(PAPER_TYPE, [this](const QString& type) {
        opponent.PaperType = ToolManager::Instance().FindOrDefault(ToolCategory::Paper, type).Type;
    });
}

void Introductions::Reset()
{
    opponent = {};
    opponentsFrameWidth.reset();
    isOpponentReady = false;
}

void Introductions::BroadcastMyFrameWidth() const
{
    channel.Send(MY_FRAME_WIDTH, myFrameWidth);
}

void Introductions::SetMyAvatar(const Contestant& me) const
{
    channel.Send(MY_AVATAR_PART_ENTRIES, AvatarPartManager::SerializeAvatarParts(me.AvatarParts));
    channel.Send(MY_AVATAR_PART_COLORS, AvatarPartManager::SerializeAvatarColors(me.AvatarColors));
}

void Introductions::TurnOnMyselfIsReadyToStartBattle(const Contestant& me) const
{
    const BattleRecord& record = me.Record;
    channel.Send(IM_READY_TO_START_BATTLE, record.WinCount, record.LossCount, record.ContinuousWinCount,
                 record.MaxRate);
}

void Introductions::NotifyPenAndPaperType(const Contestant& me) const
{
    channel.Send(PEN_TYPE, me.PenType);
    channel.Send(PAPER_TYPE, me.PaperType);
}

void Introductions::SetComputerOpponent(const Contestant& computer)
{
    // This also drops a frame width left by an earlier person, so the player's own is used against
    // the computer.
    Reset();
    opponent = computer;
    isOpponentReady = true;
}

float Introductions::GetOpponentsFrameWidthPhys() const
{
    return opponentsFrameWidth.value_or(myFrameWidth);
}

void Introductions::onOpponentReady(int wins, int losses, int winsInARow, int rate)
{
    // The extremes check three counts at once: 10, 3 and -1 give a fewest of -1, and the call is
    // refused.
    const auto [fewest, most] = std::minmax({wins, losses, winsInARow});
    // Only the first announcement counts: the rate at stake cannot be changed once the battle goes badly.
    if (isOpponentReady || fewest < 0 || most > MAX_BELIEVABLE_COUNT || rate < 0 || rate > MAX_BELIEVABLE_RATE)
        return;
    // Only one rate is announced, so it stands for both the present and the best.
    opponent.Record = {
        .WinCount = wins, .LossCount = losses, .ContinuousWinCount = winsInARow, .Rate = rate, .MaxRate = rate};
    // The name comes from the room's player list, not from the call.
    const std::vector<net::RoomPlayer> others = rooms.OtherPlayers();
    const QString name = others.empty() ? QString() : others.front().NickName.simplified();
    // A name that is blank once simplified leaves the default nickname in place.
    if (!name.isEmpty())
        opponent.NickName = name.left(ParamTable::NumMaxCharactersInName);
    isOpponentReady = true;
}
