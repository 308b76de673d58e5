/*
 * Sends drawing operations as messages of the channel and, at the receiving end, calls the same
 * operations on the frame that is set. One object plays both parts: its DrawingMirror methods
 * send, while the handlers registered in the constructor draw. Most messages pass through replay
 * unchanged; points and kaku groups are taken apart for sending and put together again. What
 * arrives without a live frame is dropped, not kept for the next one.
 */
#include "play/battle/room/WritingMirror.h"

#include "handwriting/frame/LetterFrame.h"
#include "play/battle/room/BattleChannel.h"

using namespace BattleCalls;

namespace {
constexpr float PEN_REST_SECONDS = 0.2f;
// Invoke and CancelInvoke have to use the same name, or an old timer would report a rest in
// mid-stroke.
const QString PEN_RESTS = u"penRests"_s;
} // namespace

// Arguments is deduced from both the message and the method, so a pair whose types differ does not
// compile.
template <class... Arguments>
void WritingMirror::replay(const RemoteCall<Arguments...>& call, void (DrawingMirror::*operation)(Arguments...))
{
    channel.Receive(call, [this, operation](Arguments... arguments) {
        // The frame is looked up at delivery, so SetSubPathDrawer takes effect without registering
        // again.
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
    // QPointer turns null when the frame is deleted; IsDestroyed is asked while the object still
    // exists. The cast holds because SetSubPathDrawer stores nothing but a LetterFrame.
    return frame && !frame->IsDestroyed() ? &static_cast<LetterFrame&>(*frame).GetMirrorReceiver() : nullptr;
}

void WritingMirror::AddRemotePoint(const InkPoint& point)
{
    channel.Send(ADD_POINT, point.Position, point.Reference, point.PenWidth, point.IsExtended);
}

void WritingMirror::replayPoint(Vec2 position, Vec2 reference, float penWidth, bool isExtended)
{
    if (!target())
        return;
    target()->AddRemotePoint({position, reference, penWidth, isExtended});
    emit opponentsPenMoved(position);
    // Each point restarts the wait: with points at 3.0 and 3.1 seconds, the rest is reported at
    // 3.3.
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
    // An unreadable part keeps its place: 3,x,5 becomes 3, 0, 5. An empty text still yields one
    // part, and so a group of a single 0.
    for (const QString& number : text.split(u','))
        group.push_back(number.toInt());
    if (target())
        target()->AddRemoteKakuGroupEnergyBall(group);
}

void WritingMirror::AddRemoteDrawnPath(bool isConnectedToPrev)
{
    channel.Send(ADD_DRAWN_PATH, isConnectedToPrev);
}

void WritingMirror::AddRemoteHaneParticle()
{
    channel.Send(ADD_HANE_PARTICLE);
}

// No path is named, so the effect depends on what the receiving frame has drawn before.
void WritingMirror::DuplicateLastRemoteDrawnPath()
{
    channel.Send(DUPLICATE_LAST_DRAWN_PATH);
}

void WritingMirror::ResetRemoteLastDrawnPath()
{
    channel.Send(RESET_LAST_DRAWN_PATH);
}

void WritingMirror::ClearAllRemoteDrawnPaths()
{
    channel.Send(CLEAR_ALL_DRAWN_PATHS);
}

void WritingMirror::AddRemoteAlignedFrame(Vec2 centerOffset, float relativeSize)
{
    channel.Send(ADD_ALIGNED_FRAME, centerOffset, relativeSize);
}

void WritingMirror::ShowRemoteDrawnPathTracer(int segment, float relativePos)
{
    channel.Send(SHOW_DRAWN_PATH_TRACER, segment, relativePos);
}

void WritingMirror::ShowRemoteLineSegment(int segment, EndType end)
{
    channel.Send(SHOW_LINE_SEGMENT, segment, end);
}

void WritingMirror::AddRemoteStrokeTraceParticle(float duration, float width, Vec2 position)
{
    channel.Send(ADD_TRACE_PARTICLE, duration, width, position);
}

void WritingMirror::SetRemoteStrokeTraceParticleSizeAndPosition(float size, Vec2 position)
{
    channel.Send(MOVE_TRACE_PARTICLE, size, position);
}
