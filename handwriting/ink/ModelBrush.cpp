#include "handwriting/ink/ModelBrush.h"

#include "handwriting/ink/InkMetrics.h"
#include "handwriting/judge/LetterPathChecker.h"

namespace {

/// A kaku on its own, hardly longer than wide.
bool isShort(const LetterPathChecker& letter, int index)
{
    // Shorter than this many of its widths; or, for a stroke that swells from its head to its end as a drop does, than
    // the longer length.
    constexpr float DOT_LENGTH = 3.2f;
    constexpr float DROP_LENGTH = 6;
    // How much wider a drop is at its widest than at its head; a line's width hardly changes, by a third at most.
    constexpr float DROP_SWELL = 1.5f;
    if (index < 0 || index >= letter.GetNumTotalStrokes())
        return false;
    const StrokePathChecker& stroke = letter.GetStrokes()[index];
    if (!stroke.IsStrokeIndependent() || stroke.GetNumPathCenter() < 2 || stroke.GetGates().empty())
        return false;
    float length = 0;
    for (int i = 1; i < stroke.GetNumPathCenter(); ++i)
        length += Distance(stroke.GetPathCenter(i - 1, false), stroke.GetPathCenter(i, false));
    const float widest = std::ranges::max(stroke.GetGates(), {}, &PathGate::PenWidth).PenWidth * INK_PER_PEN_WIDTH;
    const bool swells =
        !stroke.IsStrokeHarai && widest > DROP_SWELL * stroke.GetGates().front().PenWidth * INK_PER_PEN_WIDTH;
    return length < (swells ? DROP_LENGTH : DOT_LENGTH) * widest;
}

} // namespace

ModelBrush ModelBrush::Of(const LetterPathChecker& letter, int index)
{
    if (index < 0 || index >= letter.GetNumTotalStrokes())
        return {};
    const StrokePathChecker& stroke = letter.GetStrokes()[index];
    const bool isCarriedOn =
        index + 1 < letter.GetNumTotalStrokes() && letter.GetStrokes()[index + 1].IsConnectedToPrevStroke();
    const bool isCarriedIntoHook = isCarriedOn && letter.GetStrokes()[index + 1].IsStrokeHane;
    return {.End = stroke.IsStrokeHarai || stroke.IsStrokeHane ? BrushShape::End::Sweep
                   : isCarriedIntoHook                         ? BrushShape::End::Hook
                   : isCarriedOn                               ? BrushShape::End::Turn
                                                               : BrushShape::End::Stop,
            .HasHead = !stroke.IsConnectedToPrevStroke(),
            .IsDot = IsDotAt(letter, index),
            .IsHook = stroke.IsStrokeHane && stroke.IsConnectedToPrevStroke()};
}

bool ModelBrush::IsDotAt(const LetterPathChecker& letter, int index)
{
    if (!isShort(letter, index))
        return false;
    // A dot stands by itself. A short stroke that crosses another, as in the crosses of 爾 or 爽, is a line: laid as
    // drops, the crosses would run together into a blot.
    return std::ranges::none_of(letter.GetStrokes()[index].Relations.Adjacent,
                                [](const AdjacentStrokeInfo& info) { return info.Type == AdjacentType::CROSSED; });
}
