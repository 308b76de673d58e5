/*
 * Wires the parts of a battle together. The matchmaker's join signal resets the state of the
 * previous battle, the race's letters go to analytics, and four calls from the channel come out as
 * signals for the screen.
 */
#include "play/battle/BattleRoomManager.h"

#include "core/cloud/AnalyticsManager.h"

// The channel is declared before the parts that are built with it, and the introductions before
// the race, which takes both.
BattleRoomManager::BattleRoomManager(net::RoomClient& rooms)
    : channel(rooms), matchmaker(rooms), introductions(channel, rooms)
{
    connect(&matchmaker, &Matchmaker::joinedRoom, this, &BattleRoomManager::resetBattle);
    connect(&race, &StrokeRace::firstLetterWritten, this, &BattleRoomManager::recordLetterResult);
    channel.Receive(BattleCalls::SHOW_OPPONENTS_CORRECT_CIRCLE, [this] { emit subCorrectCircleRequested(); });
    channel.Receive(BattleCalls::STOW_SUB_FRAME, [this] { emit subFrameStowRequested(); });
    channel.Receive(BattleCalls::TERMINATE_LETTER_INPUT, [this] { emit letterInputTerminated(); });
    channel.Receive(BattleCalls::ADD_EMOTE, [this](EmoteType type) { emit emoteReceived(type); });
}

void BattleRoomManager::StartBdMode(const Contestant& computer)
{
    // To be set after the join, because resetBattle switches computer mode off again.
    channel.IsBdMode = true;
    matchmaker.SetRoomOpen(false);
    introductions.SetComputerOpponent(computer);
}

void BattleRoomManager::resetBattle()
{
    channel.IsBdMode = false;
    introductions.Reset();
    questions.Reset();
    race.Reset();
    // The drawer belonged to the previous battle, so the mirror must not keep pointing to it.
    mirror.SetSubPathDrawer(nullptr);
}

void BattleRoomManager::recordLetterResult(Side side, const QString& letter, float initialDelay,
                                           const QList<float>& kakuTimes) const
{
    const bool isComputer = side == OPPONENTS_SIDE;
    // The rate logged is that of the side that wrote the letter.
    const int rate = (isComputer ? GetOpponent() : GetMe()).Record.Rate;
    AnalyticsManager::Instance().RecordLetterResult(isComputer, rate, letter, initialDelay, kakuTimes);
}
