#include "play/battle/room/WritingMirror.h"

#include "handwriting/frame/LetterFrame.h"
#include "play/battle/room/BattleChannel.h"

using namespace BattleCalls;

namespace {
constexpr float PEN_REST_SECONDS = 0.2f;
const QString PEN_RESTS = u"penRests"_s;
} // namespace

template <class... Arguments>
void WritingMirror::send(const RemoteCall<Arguments...>& call, Operation<Arguments...> operation,
                         Arguments... arguments)
{
    if (channel.IsBattleMode)
        channel.Send(call, arguments...);
    else if (target())
        (target()->*operation)(arguments...);
}

template <class... Arguments>
void WritingMirror::replay(const RemoteCall<Arguments...>& call, Operation<Arguments...> operation)
{
    channel.Receive(call, [this, operation](Arguments... arguments) {
        if (target())
            (target()->*operation)(arguments...);
    });
}

WritingMirror::WritingMirror(BattleChannel& channel) : channel(channel)
{
    replay(ADD_DRAWN_PATH, &DrawingMirror::AddRemoteDrawnPath);
    replay(ADD_HANE_PARTICLE, &DrawingMirror::AddRemoteHaneParticle);
    replay(DUPLICATE_LAST_DRAWN_PATH, &DrawingMirror::DuplicateLastRemoteDrawnPath);
    replay(RESET_LAST_DRAWN_PATH, &DrawingMirror::ResetRemoteLastDrawnPath);
    replay(CLEAR_ALL_DRAWN_PATHS, &DrawingMirror::ClearAllRemoteDrawnPaths);
    replay(ADD_ALIGNED_FRAME, &DrawingMirror::AddRemoteAlignedFrame);
    replay(SHOW_DRAWN_PATH_TRACER, &DrawingMirror::ShowRemoteDrawnPathTracer);
    replay(SHOW_LINE_SEGMENT, &DrawingMirror::ShowRemoteLineSegment);
    replay(ADD_TRACE_PARTICLE, &DrawingMirror::AddRemoteStrokeTraceParticle);
    replay(MOVE_TRACE_PARTICLE, &DrawingMirror::SetRemoteStrokeTraceParticleSizeAndPosition);
    channel.Receive(ADD_POINT, std::bind_front(&WritingMirror::replayPoint, this));
    channel.Receive(ADD_KAKU_GROUP_ENERGY_BALL, std::bind_front(&WritingMirror::replayKakuGroup, this));
}

void WritingMirror::SetSubPathDrawer(LetterFrame* subFrame)
{
    frame = subFrame;
}

DrawingMirror* WritingMirror::target() const
{
    return frame && !frame->IsDestroyed() ? &static_cast<LetterFrame&>(*frame).GetMirrorReceiver() : nullptr;
}

void WritingMirror::AddRemotePoint(const InkPoint& point)
{
    if (channel.IsBattleMode)
        channel.Send(ADD_POINT, point.Position, point.Reference, point.PenWidth, point.IsExtended);
    else if (target())
        target()->AddRemotePoint(point);
}

void WritingMirror::replayPoint(Vec2 position, Vec2 reference, float penWidth, bool isExtended)
{
    if (!target())
        return;
    target()->AddRemotePoint({position, reference, penWidth, isExtended});
    emit opponentsPenMoved(position);
    CancelInvoke(PEN_RESTS);
    Invoke(PEN_RESTS, PEN_REST_SECONDS, [this] { emit opponentsPenMoved({}); });
}

void WritingMirror::AddRemoteKakuGroupEnergyBall(const KakuGroup& group)
{
    QStringList numbers;
    for (const int kakuNo : group)
        numbers.append(QString::number(kakuNo));
    channel.Send(ADD_KAKU_GROUP_ENERGY_BALL, numbers.join(u','));
}

void WritingMirror::replayKakuGroup(const QString& text)
{
    // What is not a number reads as 0, which no letter has.
    KakuGroup group;
    for (const QString& number : text.split(u','))
        group.push_back(number.toInt());
    if (target())
        target()->AddRemoteKakuGroupEnergyBall(group);
}

void WritingMirror::AddRemoteDrawnPath(bool isConnectedToPrev)
{
    send(ADD_DRAWN_PATH, &DrawingMirror::AddRemoteDrawnPath, isConnectedToPrev);
}

void WritingMirror::AddRemoteHaneParticle()
{
    send(ADD_HANE_PARTICLE, &DrawingMirror::AddRemoteHaneParticle);
}

void WritingMirror::DuplicateLastRemoteDrawnPath()
{
    send(DUPLICATE_LAST_DRAWN_PATH, &DrawingMirror::DuplicateLastRemoteDrawnPath);
}

void WritingMirror::ResetRemoteLastDrawnPath()
{
    send(RESET_LAST_DRAWN_PATH, &DrawingMirror::ResetRemoteLastDrawnPath);
}

void WritingMirror::ClearAllRemoteDrawnPaths()
{
    send(CLEAR_ALL_DRAWN_PATHS, &DrawingMirror::ClearAllRemoteDrawnPaths);
}

void WritingMirror::AddRemoteAlignedFrame(Vec2 centerOffset, float relativeSize)
{
    send(ADD_ALIGNED_FRAME, &DrawingMirror::AddRemoteAlignedFrame, centerOffset, relativeSize);
}

void WritingMirror::ShowRemoteDrawnPathTracer(int segment, float relativePos)
{
    send(SHOW_DRAWN_PATH_TRACER, &DrawingMirror::ShowRemoteDrawnPathTracer, segment, relativePos);
}

void WritingMirror::ShowRemoteLineSegment(int segment, EndType end)
{
    send(SHOW_LINE_SEGMENT, &DrawingMirror::ShowRemoteLineSegment, segment, end);
}

void WritingMirror::AddRemoteStrokeTraceParticle(float duration, float width, Vec2 position)
{
    send(ADD_TRACE_PARTICLE, &DrawingMirror::AddRemoteStrokeTraceParticle, duration, width, position);
}

void WritingMirror::SetRemoteStrokeTraceParticleSizeAndPosition(float size, Vec2 position)
{
    send(MOVE_TRACE_PARTICLE, &DrawingMirror::SetRemoteStrokeTraceParticleSizeAndPosition, size, position);
}
