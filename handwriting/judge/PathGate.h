/// A short line laid across a model stroke. The pen is judged by the gates that it crosses, and every crossing
/// becomes an ink point with the model's width at that place. Positions leave out the stroke's relocation.
#pragma once

#include "handwriting/model/PlaneGeometry.h"

#include <vector>

struct PathGate {
    PathGate(Vec2 center, float dirAngle, float width);

    Vec2 GetCenter() const { return Center + DynamicOffset; }
    float GetLength() const;
    float GetSqrDistFromGate(Vec2 point) const;
    std::optional<Vec2> CalcPointIntersection(LineSegment step) const;

    Vec2 Center;
    Vec2 P1;            ///< The end on the left of the direction of travel.
    Vec2 P2;            ///< The end on the right.
    Vec2 CenterOffset;  ///< From the centre to the middle of the stroke's outline.
    Vec2 DynamicOffset; ///< How far stretching the stroke has moved the gate.
    float DirAngle;
    float PenWidth = 0;      ///< The model stroke's width here; 0 beyond its tail.
    bool IsExtended = false; ///< Lies beyond the stroke's tail.
    bool HasPassed = false;
};

/// One gate on every centre point but the first, then `numExtended` more that run on past the tail.
std::vector<PathGate> LayGates(std::span<const Vec2> center, std::span<const Vec2> contour, int numExtended);
