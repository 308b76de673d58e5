/// A piece of a kaku on its way to becoming a stroke template.
/// Lengths are those of KanjiVG's box, 109 wide, but around its centre and with y up.
#pragma once

#include "handwriting/model/PlaneGeometry.h"
#include "tools/content/common/KanjiVg.h"

namespace content {

/// Model units in one unit of the box. The judge's limits of a short and a long stroke (1,600 and 4,000 from head to
/// tail), the spacing of a written stroke's points (300) and the computer's pen speeds are in model units, and presume
/// a box of about 8,700: the middle stroke is then 2,270 long, and of those that are not hooks or dots a fifth are
/// short and a fifth long.
constexpr float MODEL_UNITS = 80;

/// KanjiVG's types for the strokes that are written in one movement.
constexpr QStringView PLAIN_STROKE_TYPES = u"㇐㇑㇒㇔㇏㇀";

enum class SegmentKind { Yoko, Tate, Ten, NanameLeft, NanameRight, NanameRightUp, Hane, Sonota };

struct Segment {
    float Length() const { return GetTotalLength(Center); }
    float Angle() const { return Vector2ToAngle(Center.back() - Center.front()); }

    /// Points 1.5 apart, by which the compiler finds corners, hooks and kinds, as its thresholds were set on them.
    std::vector<Vec2> Center;
    /// The same line about 0.75 apart, as the template stores it. The judge's goal zone is a share of its points,
    /// rounded down, so the finer they lie the closer that share of the length comes to the one meant.
    std::vector<Vec2> Stored;
    SegmentKind Kind = SegmentKind::Sonota;
    int Kaku = 0;
    bool IsFirstOfKaku = true;
    bool IsLastOfKaku = true;
};

} // namespace content
