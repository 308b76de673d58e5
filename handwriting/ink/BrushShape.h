/// The widths of a brush's stroke, as a brush pen lays its ink and the traced model shows it.
#pragma once

#include "engine/draw/Ribbon.h"

#include <span>

namespace BrushShape {

/// Shares of the model's width.
struct Pressure {
    /// Pressed at the head, over about one width.
    float Head = 0;
    /// Thinner by this much as the stroke runs on.
    float Thinning = 0;
    /// Pressed again where the stroke stops.
    float Tail = 0;
};

enum class End {
    Stop,  ///< Pressed a little, and round.
    Sweep, ///< Narrowing to a point over its last part, however wide the model keeps it there.
    Turn,  ///< Into the next segment at a corner, as thin as it has become, which the next goes on at: no lump there.
    Hook,  ///< Into a hook, pressed again at the corner as the brush gathers itself to flick out.
};

/// A ribbon's head slant for a brush held toward the upper left, reaching back `share` of a half width.
Vec2 HeadSlant(float share);

/// Shapes a line of the model's widths. A line that carries on from another has no head of its own, and goes on at the
/// width to which the one before it thinned.
void Lay(std::span<RibbonPoint> line, const Pressure& pressure, End end, bool hasHead);
/// A dot is a drop: the tip touches the paper, and the brush is pressed down as it goes, to a round end.
void LayDot(std::span<RibbonPoint> line);

} // namespace BrushShape
