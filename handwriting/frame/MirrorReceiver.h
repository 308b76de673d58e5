/// Replays in a sub frame what another frame draws. The events may come from another device, so each is checked:
/// numbers must be finite and near the frame, and no flood of events can grow the ink or its effects without bound.
#pragma once

#include "handwriting/ink/TraceLine.h"
#include "handwriting/pen/DrawingMirror.h"

class InkDisplay;
class LetterPathChecker;
class PathDrawer;

class MirrorReceiver : public DrawingMirror {
public:
    static constexpr int MAX_SEGMENTS = 128;
    static constexpr int MAX_POINTS_PER_SEGMENT = 256;

    MirrorReceiver(const LetterPathChecker& letter, PathDrawer& drawer, InkDisplay& ink);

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

    void RemoveAllStrokeTraceParticles();

private:
    bool isNearFrame(Vec2 position) const;
    bool hasRoomForSegment() const;
    bool hasRoomForEffect() const;

    const LetterPathChecker& letter;
    PathDrawer& drawer;
    InkDisplay& ink;
    /// Holds the trace particles, which are removed together.
    Graphic* traces;
    QPointer<TraceLine> traceParticle;
};
