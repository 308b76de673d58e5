/// Evens out pointer input: one sample per fixed distance travelled, however fast the hand or coarse the screen.
/// The turn tests count samples, so raw pixel steps would read as corners, and a fast hand would skip its corners.
#pragma once

#include "engine/Vec2.h"

#include <span>
#include <vector>

class PointerResampler {
public:
    explicit PointerResampler(float spacing) : spacing(spacing) {}

    void Begin(Vec2 position);
    /// The samples passed on the way to `position`; valid until the next call.
    std::span<const Vec2> MoveTo(Vec2 position);
    Vec2 GetPosition() const { return pointer; }

private:
    float spacing;
    Vec2 pointer;
    Vec2 lastSample;
    std::vector<Vec2> samples;
};
