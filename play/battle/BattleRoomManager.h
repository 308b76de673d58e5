/// The game's link to one-to-one battles. Its collaborators each keep one side of the protocol; it
/// resets them all when a room is joined, and passes on the few calls that only steer the quiz screen.
#pragma once

#include "engine/Service.h"
#include "play/battle/room/BattleChannel.h"
#include "play/battle/room/Introductions.h"
#include "play/battle/room/Matchmaker.h"
#include "play/battle/room/QuestionExchange.h"
#include "play/battle/room/StrokeRace.h"
#include "play/battle/room/WritingMirror.h"

class BattleRoomManager : public QObject, public Service<BattleRoomManager> {
    Q_OBJECT

public:
    explicit BattleRoomManager(net::RoomClient& rooms);

    /// Closes the room to people and lets the computer's writing loop back through it, until the next join.
    void StartBdMode(const Contestant& computer);
    bool GetIsBdMode() const { return channel.IsBdMode; }

    Matchmaker& Matchmaking() { return matchmaker; }
    Introductions& Players() { return introductions; }
    QuestionExchange& Questions() { return questions; }
    StrokeRace& Race() { return race; }
    WritingMirror& Mirror() { return mirror; }
    Contestant GetMe() const { return Contestant::Me(matchmaker.GetCourseParam()); }
    const Contestant& GetOpponent() const { return introductions.GetOpponent(); }

    // Each raises its signal on the other device; in computer mode the first two raise it on this one.
    void ShowRemoteCorrectCircle() { channel.Send(BattleCalls::SHOW_OPPONENTS_CORRECT_CIRCLE); }
    void StowRemoteSubFrame() { channel.Send(BattleCalls::STOW_SUB_FRAME); }
    void ForceTerminateOthersLetterInputAndStowFrames() { channel.Send(BattleCalls::TERMINATE_LETTER_INPUT); }
    void AddRemoteEmote(EmoteType type) { channel.Send(BattleCalls::ADD_EMOTE, type); }

signals:
    void subCorrectCircleRequested();
    void subFrameStowRequested();
    void letterInputTerminated();
    void emoteReceived(EmoteType type);

private:
    void resetBattle();
    void recordLetterResult(Side side, const QString& letter, float initialDelay, const QList<float>& kakuTimes) const;

    BattleChannel channel;
    Matchmaker matchmaker;
    Introductions introductions;
    QuestionExchange questions{channel};
    StrokeRace race{channel, introductions};
    WritingMirror mirror{channel};
};
