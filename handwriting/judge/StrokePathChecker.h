/// One segment of the letter being written: a placed stroke with its gates, its place in the chain of segments,
/// and the shift and stretch by which it follows the writer. Neither is ever applied to the stored points; every
/// query adds them, so clearing them restores the model exactly.
#pragma once

#include "handwriting/judge/DrawnSegment.h"
#include "handwriting/judge/PathGate.h"
#include "handwriting/judge/StrokeRelations.h"
#include "handwriting/model/StrokeShape.h"

/// `RanTooLong`: the pen left beyond the last gate.
enum class PathVerdict { OnPath, OutOfPath, RanTooLong };

class StrokePathChecker : public StrokeShape {
public:
    /// Places the entry's template in a letter with this centre and scale, and lays its gates.
    StrokePathChecker(const StrokePathEntry& entry, Vec2 letterCenter, Vec2 letterScale, float haneExpandRatio = 1);

    // The chain.
    bool IsConnectedToPrevStroke() const { return isConnectedToPrevStroke; }
    bool CanBeConnectedToPrevStroke() const { return canBeConnectedToPrevStroke; }
    bool IsSkippable() const { return isSkippable; }
    bool IsConnectedToNextStroke() const { return Next != nullptr && Next->isConnectedToPrevStroke; }
    bool CanBeConnectedToNextStroke() const { return Next != nullptr && Next->canBeConnectedToPrevStroke; }
    bool IsStrokeIndependent() const { return !IsConnectedToPrevStroke() && !IsConnectedToNextStroke(); }
    const StrokePathChecker& GetLastStrokeInChain() const;
    int GetStrokeIndex() const;
    float GetPrevTailToHeadDist() const;

    /// A centre point, stretched if asked, never relocated.
    Vec2 GetPathCenter(int index, bool applyDynamicScale) const;
    /// An outline point, stretched, not relocated.
    Vec2 GetPathContour(int index) const;
    // Relocated, and stretched unless told otherwise.
    Vec2 GetStartPos(bool applyDynamicScale = true) const;
    Vec2 GetMiddlePos(bool applyDynamicScale = true) const;
    Vec2 GetEndPos(bool applyDynamicScale = true) const;
    Vec2 GetRefPos(StrokeEnd end, bool applyDynamicScale = true) const;

    /// Gate k lies on centre point k + 1.
    std::span<const PathGate> GetGates() const { return gates; }
    /// Passing this gate or any after it reaches the goal zone.
    int GetFirstGoalGate() const { return firstGoalGate; }

    // Matching the pen. Positions are world positions.
    /// The pen position pulled toward the nearest gate by `ratio`.
    Vec2 GetAdjustedMousePos(Vec2 position, float ratio);
    Vec2 GetLastMouseAdjustOffset() const { return lastMouseAdjustOffset; }
    PathVerdict CheckPath(Vec2 position) const;
    /// Passes the first open gate that the pen's step crosses.
    std::optional<InkPoint> CheckGateIntersection(LineSegment step);
    bool IsAutoStrokeExtensionNeeded() const;
    /// Passes the first open gate, unless it lies beyond the tail.
    std::optional<InkPoint> GetNextAutoExtensionPos();
    void ResetGates();
    int GetNumPassedGates() const;
    bool HasReachedGoalZone() const;
    bool IsInSweetSpotOfHane() const;
    bool IsInSweetSpotOfHarai() const;

    /// What to add to the relocation so that the stroke starts under the pen.
    Vec2 GetRelocationOffsetForStartOfStroke(Vec2 position) const;
    /// Stretches the stroke about its head; 1 undoes it.
    void ApplyDynamicScale(float scale);

    const StrokePathChecker* Prev = nullptr;
    const StrokePathChecker* Next = nullptr;
    int KakuIndex = 0;
    Vec2 RelocationOffset;
    bool HasMissed = false;
    std::vector<AlignmentTarget> AlignTo;
    std::optional<RefSpan> LenRef;
    bool HasEndBorder = false;
    StrokeRelations Relations;

private:
    int countGoalGates() const;
    const PathGate& nearestGate(Vec2 position) const;
    float passedShare() const;
    InkPoint pass(PathGate& gate, Vec2 crossing) const;

    bool isConnectedToPrevStroke;
    bool canBeConnectedToPrevStroke;
    bool isSkippable;
    std::vector<PathGate> gates;
    int firstGoalGate = 0;
    float dynamicScale = 1;
    Vec2 lastMouseAdjustOffset;
};
