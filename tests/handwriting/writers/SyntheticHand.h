/// A synthetic writer: a hand that writes every stroke of a model a little differently, as a learner does, with
/// the spread measured on real handwriting. Letters come out in frame widths from the frame's centre, y up, as if
/// written into the frame and not fitted to the model afterwards.
#pragma once

#include "engine/Random.h"
#include "tools/trace/tracing/KakuShape.h"

/// How far real strokes of one kind strayed from the model's in one respect: the least, the quartiles and the most.
struct Quartiles {
    float Least;
    float Lower;
    float Median;
    float Upper;
    float Most;

    /// The value `z` standard deviations from the median of a normal distribution scaled on each side to the
    /// quartiles, and kept within the least and the most.
    float At(float z) const;
};

struct StrokeSpread {
    KakuKind Kind;
    bool IsTailFree;
    int NumMeasured; ///< Strokes that the quartiles come from.
    Quartiles Chord; ///< The line from head to tail over the model's.
    Quartiles Angle; ///< The turn of that line, degrees counterclockwise.
    Quartiles HeadX; ///< The head's offset, frame widths.
    Quartiles HeadY; ///< Y up.
    Quartiles Bow;   ///< How much further left its middle lies (`SignedBow`).
};

/// The correlation of a kaku's length with that of the earlier kaku that the judge takes its length from, each
/// over the model's on a log scale.
float TwinCorrelation();

/// The spread of the strokes of a kind with a free or a touching tail.
const StrokeSpread& SpreadOf(KakuKind kind, bool isTailFree);

/// How real kakus of several segments drew their two parts either side of the last corner (`MeasureCorner`), for a
/// corner that turns clockwise or counterclockwise and a free or a touching tail.
struct CornerSpread {
    bool IsClockwise;
    bool IsTailFree;
    int NumMeasured;
    Quartiles FirstChord;
    Quartiles FirstAngle;
    Quartiles LastChord;
    Quartiles LastAngle;
    Quartiles FirstBow;
    Quartiles LastBow;
    /// Between the normal scores of the first chord, first angle, last chord and last angle.
    std::array<std::array<float, 4>, 4> Correlation;
    float BowCorrelation; ///< Between the two bows' normal scores.
};

const CornerSpread& CornerSpreadOf(bool isClockwise, bool isTailFree);

/// How a kaku of several segments is drawn either side of its last corner.
struct CornerDrawing {
    float FirstChord = 1, FirstAngle = 0, LastChord = 1, LastAngle = 0, FirstBow = 0, LastBow = 0;
};

class SyntheticHand {
public:
    explicit SyntheticHand(std::uint32_t seed) : chance(seed) {}

    /// One stroke for every kaku of `model`. The same seed writes the same letters in the same order.
    std::vector<PenStroke> Write(const LetterModel& model);
    /// The model's stroke with these deviations.
    static PenStroke Deviate(const PenStroke& model, const StrokeDeviation& deviation);
    /// The model's kaku moved by `headOffset`, with its parts either side of its corner, the point `joint`, drawn
    /// as `corner` says, up to the point `lastEnd`, where any hook starts.
    static PenStroke DrawCorner(const PenStroke& model, size_t joint, size_t lastEnd, Vec2 headOffset,
                                const CornerDrawing& corner);

private:
    float draw(const Quartiles& quartiles) { return quartiles.At(normal()); }
    float normal();
    CornerDrawing drawCorner(const CornerSpread& spread);

    RandomSource chance;
};
