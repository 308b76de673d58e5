/// What kind of stroke each kaku of a model is, whether its tail is free or touches another kaku, and how a written
/// stroke differs from it in length, angle, place and bow. The tracer measures hands with these, and the synthetic
/// writers in the tests vary the model's strokes by them. Strokes are in frame widths, y up.
#pragma once

#include "handwriting/model/LetterModel.h"
#include "tools/trace/tracing/StrokeCurve.h"

#include <QString>

enum class KakuKind { Horizontal, Vertical, LeftSweep, RightSweep, Rise, Dot, Bent };
constexpr int NUM_KAKU_KINDS = 7;

/// "horizontal", "vertical", "left sweep", "right sweep", "rise", "dot" or "bent".
QString KindName(KakuKind kind);

struct KakuShape {
    KakuKind Kind = KakuKind::Horizontal;
    bool IsTailFree = true; ///< Its tail touches no other kaku.
    bool HasHook = false;   ///< It ends in a hook, which the kind leaves out.
    /// Where each segment after the first starts along the model's line, and where the last one before any hook ends.
    std::vector<size_t> Joints;
    size_t LastEnd = 0;
    /// The earlier kaku whose written length stretches this one's first segment (its length reference), if any.
    std::optional<size_t> Twin;
};

/// One for every kaku, in order.
std::vector<KakuShape> KakuShapes(const LetterModel& model);

/// How a written stroke differs from the model's.
struct StrokeDeviation {
    float ChordRatio = 1; ///< Its length from head to tail over the model's.
    float Angle = 0;      ///< The turn of that line from the model's, in degrees counterclockwise.
    Vec2 HeadOffset;      ///< From the model's head to its own, in frame widths.
    float Bow = 0;        ///< How much further it bulges to the left of its line, as a share of the line's length.
};

StrokeDeviation MeasureDeviation(const PenStroke& written, const PenStroke& model);

/// How a written kaku of several segments differs from the model's in its two parts: from its head to its last joint,
/// and its last segment before any hook. The written joint and end are the points nearest the model's.
struct BendDeviation {
    float FirstChord = 1; ///< From head to last joint, over the model's.
    float FirstAngle = 0; ///< The turn of that line, degrees counterclockwise.
    float LastChord = 1;  ///< The last segment's length over the model's.
    float LastAngle = 0;
};

/// Nothing for a kaku of one segment.
std::optional<BendDeviation> MeasureBend(const PenStroke& written, const PenStroke& model, const KakuShape& shape);

/// How a written kaku of several segments draws its last corner: the length, turn and bow of each of its two parts,
/// from its head to the corner and from the corner to the last segment's end, and how the pen goes round the point
/// where the lines of the legs beside the corner meet. The corners are the points where the lines turn most
/// between those legs, not the model's joint and the written point nearest it, as `MeasureBend` takes them.
struct CornerDeviation {
    float FirstChord = 1; ///< From head to corner, over the model's.
    float FirstAngle = 0; ///< The turn of that line, degrees counterclockwise.
    float LastChord = 1;  ///< From corner to the last segment's end.
    float LastAngle = 0;
    float FirstBow = 0; ///< The first part's bow over the model's, as a share of its length (`SignedBow`).
    float LastBow = 0;  ///< The last segment's.
    /// How much further than the model's the pen passes inside the legs' meeting point, in frame widths; under 0 it
    /// runs past it, overshooting the corner.
    float Cut = 0;
    float Turn = 0;    ///< The model's turn at the corner, degrees counterclockwise.
    size_t Corner = 0; ///< The model's corner, a point of its line.
    size_t End = 0;    ///< The model's last segment's end, where any hook starts.
};

/// Nothing for a kaku of one segment, or one whose legs beside its last corner turn by less than 20°.
std::optional<CornerDeviation> MeasureCorner(const PenStroke& written, const PenStroke& model, const KakuShape& shape);

/// How far the middle of a stroke, half way along it, lies to the left of the line from its head to its tail, as a
/// share of that line's length; 0 for a stroke whose ends meet.
float SignedBow(const PenStroke& stroke);
