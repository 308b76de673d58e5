/// The battle protocol: each remote call with its argument types, who gets it, and whose copy is obeyed.
#pragma once

#include "core/Enums.h"
#include "handwriting/judge/DrawnSegment.h"
#include "net/protocol/RoomTypes.h"

/// Whose copy of a call is acted on. While the computer is the opponent, nobody else's ever is.
enum class CallSource {
    Anyone,
    Opponent,
    Master,
    /// Only this device's own copy, and only while the computer is the opponent.
    Computer,
    /// The opponent's; against the computer the call goes round through the server and only its echo counts.
    Mirror,
};

template <class... Arguments>
struct RemoteCall {
    QStringView Name;
    CallSource Source = CallSource::Opponent;
    net::Delivery Delivery = net::Delivery::Others;
};

namespace BattleCalls {

using enum CallSource;
using enum net::Delivery;

// Who the players are.
/// Wins, losses, wins in a row, best rate.
inline constexpr RemoteCall<int, int, int, int> IM_READY_TO_START_BATTLE{u"RpcBroadcastImReadyToStartBattle", Opponent,
                                                                         OthersKept};
inline constexpr RemoteCall<float> MY_FRAME_WIDTH{u"RpcBroadcastMyFrameWidth", Opponent, OthersKept};
inline constexpr RemoteCall<QString> MY_AVATAR_PART_ENTRIES{u"RpcBroadcastMyAvatarPartEntries", Opponent, OthersKept};
inline constexpr RemoteCall<QString> MY_AVATAR_PART_COLORS{u"RpcBroadcastMyAvatarPartColors", Opponent, OthersKept};
inline constexpr RemoteCall<QString> PEN_TYPE{u"RpcBroadcastPenType"};
inline constexpr RemoteCall<QString> PAPER_TYPE{u"RpcBroadcastPaperType"};

// The questions. A sentence travels as six texts: markup, translation, cuts, author, raw text, type.
template <class... Numbers>
using SentenceCall = RemoteCall<Numbers..., QString, QString, QString, QString, QString, QString>;
/// Question number, entry number.
inline constexpr SentenceCall<int, int> SET_ONLINE_QUESTION_ENTRY{u"RpcSetOnlineQuestionEntry", Master};
/// Group index.
inline constexpr SentenceCall<int> SET_SUB_QUESTION_ENTRY{u"RpcSetSubQuestionEntry"};
inline constexpr RemoteCall<int> SET_NUM_SUB_QUESTION_ENTRIES{u"RpcSetNumSubQuestionEntries"};
inline constexpr RemoteCall<QString> SET_MY_COURSE_TITLE{u"RpcSetMyCourseTitle"};
inline constexpr RemoteCall<int> IM_READY_TO_START_NEXT_QUESTION{u"RpcBroadcastImReadyToStartNextQuestion"};
inline constexpr RemoteCall<> START_NEXT_QUESTION{u"RpcStartNextQuestion", Master, AllViaServer};

// The stroke race.
/// Question number, kaku number, milliseconds on the question's clock, written without a miss.
inline constexpr RemoteCall<int, int, int, bool> MY_KAKU_ANS_TIME{u"RpcBroadcastMyKakuAnsTime", Anyone, AllViaServer};
inline constexpr RemoteCall<int, int, int, bool> BD_KAKU_ANS_TIME{u"RpcBroadcastBdKakuAnsTime", Computer, AllViaServer};
/// Question number, kaku number, the thousandths of the kaku's share that the receiver has earned.
inline constexpr RemoteCall<int, int, int> INCREMENT_OPPONENTS_SCORE{u"RpcIncrementOpponentsScore"};
/// Question number, score.
inline constexpr RemoteCall<int, int> MY_KAKU_SCORE{u"RpcBroadcastMyKakuScore", Anyone, All};
inline constexpr RemoteCall<int> OPPONENT_KAKU_WON{u"RpcExecuteOnOpponentKakuWonHandler", Opponent, All};

// The course of a question.
inline constexpr RemoteCall<> SHOW_OPPONENTS_CORRECT_CIRCLE{u"RpcShowOpponentsCorrectCircle", Mirror, AllViaServer};
inline constexpr RemoteCall<> STOW_SUB_FRAME{u"RpcStowSubFrame", Mirror};
inline constexpr RemoteCall<> TERMINATE_LETTER_INPUT{u"RpcTerminateCurrentLetterInputAndStowFrames"};
inline constexpr RemoteCall<EmoteType> ADD_EMOTE{u"RpcAddRemoteEmote", Opponent, All};

// Mirrored writing; DrawingMirror names the arguments.
inline constexpr RemoteCall<bool> ADD_DRAWN_PATH{u"RpcAddRemoteDrawnPath", Mirror};
inline constexpr RemoteCall<> DUPLICATE_LAST_DRAWN_PATH{u"RpcDuplicateLastRemoteDrawnPath", Mirror};
inline constexpr RemoteCall<Vec2, Vec2, float, bool> ADD_POINT{u"RpcAddRemotePoint", Mirror};
inline constexpr RemoteCall<> ADD_HANE_PARTICLE{u"RpcAddRemoteHaneParticle", Mirror};
inline constexpr RemoteCall<> RESET_LAST_DRAWN_PATH{u"RpcResetRemoteLastDrawnPath", Mirror};
inline constexpr RemoteCall<> CLEAR_ALL_DRAWN_PATHS{u"RpcClearAllRemoteDrawnPath", Mirror};
inline constexpr RemoteCall<float, float, Vec2> ADD_TRACE_PARTICLE{u"RpcAddRemoteStrokeTraceParticle", Mirror};
inline constexpr RemoteCall<float, Vec2> MOVE_TRACE_PARTICLE{u"RpcSetRemoteStrokeTraceParticleSizeAndPosition", Mirror};
inline constexpr RemoteCall<int, float> SHOW_DRAWN_PATH_TRACER{u"RpcShowRemoteDrawnPathTracer", Mirror};
inline constexpr RemoteCall<int, EndType> SHOW_LINE_SEGMENT{u"RpcShowRemoteLineSegment", Mirror};
/// Kaku numbers, as in "3,4,5".
inline constexpr RemoteCall<QString> ADD_KAKU_GROUP_ENERGY_BALL{u"RpcAddRemoteKakuGroupEnergyBall", Mirror};
inline constexpr RemoteCall<Vec2, float> ADD_ALIGNED_FRAME{u"RpcAddRemoteAlignedFrame", Mirror};

} // namespace BattleCalls
