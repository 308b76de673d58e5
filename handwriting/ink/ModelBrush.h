/// How the default pen's brush lays a segment of the model: the rule that the ink, the hints and the replays share,
/// so that a stroke shown for the player to trace or to watch has the shape that writing it leaves.
#pragma once

#include "handwriting/ink/BrushShape.h"

class LetterPathChecker;

struct ModelBrush {
    /// The segment at `index` of the letter's model.
    static ModelBrush Of(const LetterPathChecker& letter, int index);
    /// Whether the model's segment at `index` is a dot: short, and crossing no other stroke.
    static bool IsDotAt(const LetterPathChecker& letter, int index);

    BrushShape::End End = BrushShape::End::Stop;
    /// A segment that carries on from another has no head of its own.
    bool HasHead = true;
    bool IsDot = false;
    /// The flick at the end of the segment that it carries on from, drawn with it as one shape.
    bool IsHook = false;
};
