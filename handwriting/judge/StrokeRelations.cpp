/*
 * Answers queries about the contacts recorded for one segment by scanning its short list; with no
 * records, each answer is false.
 */
#include "handwriting/judge/StrokeRelations.h"

#include <algorithm>

bool StrokeRelations::Has(AdjacentType type) const
{
    return std::ranges::count(Adjacent, type, &AdjacentStrokeInfo::Type) > 0;
}

bool StrokeRelations::IsAdjacentToOtherStroke(AdjacentType type, int strokeOffset) const
{
    return std::ranges::any_of(Adjacent, [&](const AdjacentStrokeInfo& info) {
        return info.Type == type && info.StrokeOffset == strokeOffset;
    });
}

// The two ends may touch different strokes.
bool StrokeRelations::HaveBothHeadAndTailAdjacent() const
{
    return Has(AdjacentType::MY_HEAD_ADJACENT) && Has(AdjacentType::MY_TAIL_ADJACENT);
}

// Type and score must match in the same record; a scored contact of another type does not count.
bool StrokeRelations::HasScoredForAdjacentType(AdjacentType type) const
{
    return std::ranges::any_of(
        Adjacent, [&](const AdjacentStrokeInfo& info) { return info.Type == type && info.HasAlreadyScored; });
}
