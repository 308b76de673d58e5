/// Carries what is drawn in one frame through the room to the small frame that shows it. The receiving frame checks the
/// geometry of what it is given.
#pragma once

#include "engine/scene/SceneObject.h"
#include "handwriting/pen/DrawingMirror.h"

class BattleChannel;
class LetterFrame;
template <class... Arguments>
struct RemoteCall;

class WritingMirror : public SceneObject, public DrawingMirror {
    Q_OBJECT

public:
    explicit WritingMirror(BattleChannel& channel);

    /// The frame in which writing is replayed from now on. It may be null, and may be destroyed at any time.
    void SetSubPathDrawer(LetterFrame* frame);

    void AddRemoteDrawnPath(bool isConnectedToPrev) override;
    void AddRemotePoint(const InkPoint& point) override;
    void AddRemoteHaneParticle() override;
    void DuplicateLastRemoteDrawnPath() override;
    void ResetRemoteLastDrawnPath() override;
    void ClearAllRemoteDrawnPaths() override;
    void AddRemoteKakuGroupEnergyBall(const KakuGroup& group) override;
    void AddRemoteAlignedFrame(Vec2 centerOffset, float relativeSize) override;
    void ShowRemoteDrawnPathTracer(int segment, float relativePos) override;
    void ShowRemoteLineSegment(int segment, EndType end) override;
    void AddRemoteStrokeTraceParticle(float duration, float width, Vec2 position) override;
    void SetRemoteStrokeTraceParticleSizeAndPosition(float size, Vec2 position) override;

signals:
    /// Where the opponent's pen is, from the centre of their frame; the centre again once it rests.
    void opponentsPenMoved(Vec2 position);

private:
    DrawingMirror* target() const;
    template <class... Arguments>
    void replay(const RemoteCall<Arguments...>& call, void (DrawingMirror::*operation)(Arguments...));
    void replayPoint(Vec2 position, Vec2 reference, float penWidth, bool isExtended);
    void replayKakuGroup(const QString& text);

    BattleChannel& channel;
    QPointer<SceneObject> frame;
};
