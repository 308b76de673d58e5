/// Takes the drawing events of one frame to be replayed in another: an opponent's, or a stranger's.
/// Positions are world units from the centre of the sender's frame.
#pragma once

#include "handwriting/judge/DrawnSegment.h"

class DrawingMirror {
public:
    virtual ~DrawingMirror() = default;

    virtual void AddRemoteDrawnPath(bool isConnectedToPrev) = 0;
    virtual void AddRemotePoint(const InkPoint& point) = 0;
    virtual void AddRemoteHaneParticle() = 0;
    virtual void DuplicateLastRemoteDrawnPath() = 0;
    virtual void ResetRemoteLastDrawnPath() = 0;
    virtual void ClearAllRemoteDrawnPaths() = 0;

    virtual void AddRemoteKakuGroupEnergyBall(const KakuGroup& group) = 0;
    virtual void AddRemoteAlignedFrame(Vec2 centerOffset, float relativeSize) = 0;
    virtual void ShowRemoteDrawnPathTracer(int segment, float relativePos) = 0;
    virtual void ShowRemoteLineSegment(int segment, EndType end) = 0;

    virtual void AddRemoteStrokeTraceParticle(float duration, float width, Vec2 position) = 0;
    virtual void SetRemoteStrokeTraceParticleSizeAndPosition(float size, Vec2 position) = 0;
};
