/// A stroke template placed in a frame: its centre line and outline in world units, its classes, and the plain
/// questions about its shape. Nothing here moves while the player writes.
#pragma once

#include "handwriting/model/LetterModel.h"
#include "handwriting/model/PlaneGeometry.h"
#include "handwriting/model/StrokeClasses.h"

/// Where two centre lines cross, and how far along each (0 head, 1 tail).
struct StrokeCrossing {
    Vec2 Position;
    float MyPosRatio = 0;
    float OthersPosRatio = 0;
};

class StrokeShape : public StrokeClasses {
public:
    StrokeShape(const QString& name, StrokePathData data);

    /// Rotates about the origin, scales per axis, then moves. The last `scale` defines the model unit.
    void ApplyRotationScaleOffset(Vec2 position, Vec2 scale, float rotation);

    /// The name without its serial number: "yoko" for "yoko_012".
    QString GetStrokePathCategoryName() const;

    std::span<const Vec2> GetCenterLine() const { return path.Center; }
    std::span<const Vec2> GetContour() const { return path.Contour; }
    int GetNumPathCenter() const { return static_cast<int>(path.Center.size()); }
    Vec2 GetCenterPos(int index) const { return path.Center[index]; }
    Vec2 GetHeadPos() const { return path.Center.front(); }
    Vec2 GetTailPos() const { return path.Center.back(); }

    // Lengths, in model units.
    float GetHeadToTailDist() const;
    float GetHeadToTailDistAlongPath() const;
    float ModelDistance(Vec2 from, Vec2 to) const;
    /// How many centre points the line would have at the spacing that traces and tracers are paced by. The stored
    /// line is denser, and denser on some legs than on others, so that the goal zone falls where it should; a trace
    /// that counted those points would crawl, and crawl unevenly.
    float GetPacePointCount() const;

    // Angles, in degrees counterclockwise from +x.
    float GetAverageAngle() const;
    bool IsStrokeVertical() const;

    NearestPoint GetNearestPoint(Vec2 position) const;
    std::optional<StrokeCrossing> GetCrossingPoint(const StrokeShape& other) const;

    QString StrokePathName;

private:
    float lengthUpTo(int index) const;
    float ratioAt(int index, Vec2 pointBeyond) const;

    StrokePathData path;
    Vec2 strokeScale{1, 1};
};
