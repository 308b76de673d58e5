/// What the writer drew for one model segment: a point for every gate crossed, in world units of the frame that
/// it was written in. A segment may have no points (a hook left at its corner, a thinned replay); every query
/// still answers.
#pragma once

#include "handwriting/model/LetterModel.h"
#include "handwriting/model/PlaneGeometry.h"

/// One gate crossing.
struct InkPoint {
    Vec2 Position;  ///< Centred in the model's outline: what is drawn.
    Vec2 Reference; ///< On the gate: what is measured.
    float PenWidth = 0;
    bool IsExtended = false; ///< From a gate beyond the model's tail.
};

/// A place where a bonus sets a tick. HORIZ ticks are upright bars that mark an x, VERT ticks mark a y.
enum class EndType { HEAD_HORIZ, TAIL_HORIZ, HEAD_VERT, TAIL_VERT };

class DrawnSegment {
public:
    /// Continues `previous`: its last point becomes this one's first, once a point of its own arrives.
    void JoinTo(const DrawnSegment& previous);
    /// An extended point stretches the width profile over the longer stroke, so earlier points change too.
    void AddPoint(const InkPoint& point);
    /// The stand-in for a segment that was left out after this one: this one's last step, backwards.
    DrawnSegment MakeStandIn() const;

    int GetNumPoints() const { return static_cast<int>(points.size()); }
    std::span<const Vec2> GetPoints() const { return points; }
    std::span<const float> GetPenWidths() const { return penWidths; }
    bool HasJunction() const { return junction.has_value(); }

    // Measured on the reference points.
    Vec2 GetStartPos() const { return referenceAt(0); }
    Vec2 GetMiddlePos() const { return referenceAt(GetNumPoints() / 2); }
    Vec2 GetEndPos() const { return referenceAt(GetNumPoints() - 1); }
    Vec2 GetRefPos(StrokeEnd end) const { return end == StrokeEnd::Head ? GetStartPos() : GetEndPos(); }
    Vec2 GetReferencePoint(float relativePos) const { return referenceAt(indexAt(relativePos)); }
    float GetPenWidth(float relativePos) const;
    NearestPoint GetNearestPoint(Vec2 position) const;
    /// The mean direction of the ink's steps, in degrees.
    float GetAverageAngle() const;

    bool IsConnectedToPrevPath = false;
    bool IsHaraiOrHane = false;
    bool IsStandIn = false;

private:
    std::optional<InkPoint> lastPoint() const;
    void append(const InkPoint& point);
    void reshapeCloseToTail();
    int indexAt(float relativePos) const;
    Vec2 referenceAt(int index) const;

    std::vector<Vec2> points;
    std::vector<Vec2> referencePoints;
    std::vector<float> penWidths;
    std::optional<InkPoint> junction;
};
