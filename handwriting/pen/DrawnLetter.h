/// The drawn segments of one frame; segment i is the ink of model segment i. Every change is passed on to the
/// picture and the mirror. A mirrored frame replays its sender's events here, so no order of calls can do harm.
#pragma once

#include "handwriting/pen/PenListeners.h"

class DrawnLetter {
public:
    /// Either listener may be null. The mirror gets positions relative to the letter's centre.
    DrawnLetter(InkListener* ink, DrawingMirror* mirror, Vec2 center);

    std::span<const DrawnSegment> GetSegments() const { return segments; }

    void AddDrawnPath(bool isConnectedToPrev, bool isHaraiOrHane);
    /// Adds to the last segment, and always mirrors the point.
    void AddPoint(const InkPoint& point);
    /// The same for a gate that the pen crossed. Only every third of these is mirrored.
    void AddCrossing(const InkPoint& point);
    void AddHaneParticle();
    /// Appends the stand-in for a segment that was left out.
    void DuplicateLastDrawnPath();
    void ResetLastDrawnPath();
    void ClearDrawnPaths();

private:
    void append(DrawnSegment segment);
    void addPoint(const InkPoint& point, bool isMirrored);
    void removeLast();

    InkListener* ink;
    DrawingMirror* mirror;
    Vec2 center;
    std::vector<DrawnSegment> segments;
    int numCrossings = 0;
};
