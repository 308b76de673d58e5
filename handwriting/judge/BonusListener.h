/// Hears of the bonuses that neat writing earns. Marks come every time a relation is kept, its score only once.
/// Segments are named by their index, positions are world positions.
#pragma once

#include "handwriting/judge/DrawnSegment.h"

class BonusListener {
public:
    virtual ~BonusListener() = default;

    /// Tracers should run both ways along a drawn segment from this place on it.
    virtual void OnTracerMark(int /*segment*/, float /*relativePos*/) {}
    virtual void OnEndMark(int /*segment*/, EndType /*end*/) {}
    virtual void OnBonusScored(Vec2 /*position*/, int /*score*/) {}
};
