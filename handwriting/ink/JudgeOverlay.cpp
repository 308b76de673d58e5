#include "handwriting/ink/JudgeOverlay.h"

#include "handwriting/ink/InkParticles.h"
#include "handwriting/judge/LetterPathChecker.h"

void DrawJudgeOverlay(const LetterPathChecker& letter, Drawing& drawing)
{
    constexpr float HAIR = 0.04f;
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
        for (int i = 0; corners > 0 && i <= corners; ++i)
            outline.push_back({stroke.GetPathContour(i % corners), HAIR});
        draw(outline, InkParticles::BLUE);

        if (&stroke != &letter.GetCurrentStrokePathChecker())
            continue;
        for (const PathGate& gate : stroke.GetGates()) {
            draw({{gate.P1 + gate.DynamicOffset, HAIR}, {gate.P2 + gate.DynamicOffset, HAIR}},
                 gate.HasPassed ? InkParticles::GREEN : InkParticles::GOLD);
        }
    }
}
