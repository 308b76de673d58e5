/*
 * Draws the judge's state of a letter as thin lines and dots, stroke by stroke. For each stroke it
 * lays the centre line in red, the closed contour in blue and the marks of its relations in green,
 * then the gates if it is the current stroke. All of it goes through one local `draw`, which adds
 * the stroke's relocation, so the paths themselves are built from unshifted positions.
 */
#include "handwriting/ink/JudgeOverlay.h"

#include "handwriting/ink/InkParticles.h"
#include "handwriting/judge/LetterPathChecker.h"

namespace {

constexpr float HAIR = 0.04f;
constexpr float DOT = 0.5f;

// Answers from `stroke` or `other`, whichever owns the named end. A crossing belongs to neither
// end, so it leaves the switch and is computed; if the two do not cross, the position of a default
// StrokeCrossing comes back.
Vec2 meetingPoint(const StrokePathChecker& stroke, const StrokePathChecker& other, const AdjacentStrokeInfo& info)
{
    switch (info.Type) {
    case AdjacentType::MY_HEAD_ADJACENT: return stroke.GetHeadPos();
    case AdjacentType::MY_TAIL_ADJACENT: return stroke.GetTailPos();
    case AdjacentType::OTHERS_HEAD_ADJACENT: return other.GetHeadPos();
    case AdjacentType::OTHERS_TAIL_ADJACENT: return other.GetTailPos();
    case AdjacentType::CROSSED: break;
    }
    return stroke.GetCrossingPoint(other).value_or(StrokeCrossing{}).Position;
}

std::vector<RibbonPath> relationMarks(const LetterPathChecker& letter, const StrokePathChecker& stroke)
{
    // Offsets count from the stroke's own index: at stroke 5, an offset of -2 is stroke 3. The sum
    // must be an index within the letter.
    const auto other = [&](int offset) -> const auto&
    {
        return letter.GetStrokes()[stroke.GetStrokeIndex() + offset];
    };
    std::vector<RibbonPath> marks;
    for (const AdjacentStrokeInfo& info : stroke.Relations.Adjacent)
        marks.push_back({{meetingPoint(stroke, other(info.StrokeOffset), info), DOT}});
    // A parallel pair is joined head to head and tail to tail by two hairs, a symmetric pair by
    // its tails alone.
    if (const auto& info = stroke.Relations.Parallel) {
        marks.push_back({{stroke.GetHeadPos(), HAIR}, {other(info->StrokeOffset).GetHeadPos(), HAIR}});
        marks.push_back({{stroke.GetTailPos(), HAIR}, {other(info->StrokeOffset).GetTailPos(), HAIR}});
    }
    if (const auto& info = stroke.Relations.Symmetric)
        marks.push_back({{stroke.GetTailPos(), HAIR}, {other(info->StrokeOffset).GetTailPos(), HAIR}});
    return marks;
}

} // namespace

void DrawJudgeOverlay(const LetterPathChecker& letter, Drawing& drawing)
{
    for (const StrokePathChecker& stroke : letter.GetStrokes()) {
        const auto draw = [&](const RibbonPath& path, Rgba color) {
            drawing.Add(InkOrder::MARKS, path, {.StartColor = color, .Shift = stroke.RelocationOffset});
        };
        RibbonPath center;
        for (int i = 0; i < stroke.GetNumPathCenter(); ++i)
            center.push_back({stroke.GetPathCenter(i, true), HAIR});
        draw(center, InkParticles::RED);

        RibbonPath outline;
        const int corners = static_cast<int>(stroke.GetContour().size());
        // Runs one step past the last corner to close the loop: 4 corners give 0, 1, 2, 3, 0.
        // Without corners the first test fails before the modulo could divide by zero.
        for (int i = 0; corners > 0 && i <= corners; ++i)
            outline.push_back({stroke.GetPathContour(i % corners), HAIR});
        draw(outline, InkParticles::BLUE);

        for (const RibbonPath& mark : relationMarks(letter, stroke))
            draw(mark, InkParticles::GREEN);

        // Compares addresses, so the loop has to take the strokes by reference.
        if (&stroke != &letter.GetCurrentStrokePathChecker())
            continue;
        for (const PathGate& gate : stroke.GetGates()) {
            draw({{gate.P1 + gate.DynamicOffset, HAIR}, {gate.P2 + gate.DynamicOffset, HAIR}},
                 gate.HasPassed ? InkParticles::GREEN : InkParticles::GOLD);
        }
    }
}
