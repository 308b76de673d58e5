/*
 * Copies a segment's centre line and pen widths into a smoothed path, along which a trace can be
 * shown up to any share of its run.
 */
#include "handwriting/ink/ModelLine.h"

#include "handwriting/judge/StrokePathChecker.h"

namespace {

constexpr float TRACE_SECONDS_PER_POINT = 0.007f;

ModelLine copyLine(const StrokePathChecker& stroke, bool isStretched, Vec2 offset)
{
    const int count = stroke.GetNumPathCenter();
    RibbonPath points;
    for (int i = 0; i < count; ++i) {
        // The head has no gate before it and borrows the first: points 0 and 1 both take gate 0's
        // width, point 2 takes gate 1's.
        const PathGate& gate = stroke.GetGates()[std::max(i - 1, 0)];
        points.push_back({stroke.GetPathCenter(i, isStretched) + offset, gate.PenWidth});
    }
    return {SmoothPath(points), stroke.GetPacePointCount() * TRACE_SECONDS_PER_POINT * (stroke.IsStrokeHane ? 2 : 1)};
}

} // namespace

ModelLine ModelLine::AsPlaced(const StrokePathChecker& stroke)
{
    return copyLine(stroke, false, {});
}

ModelLine ModelLine::AsExpected(const StrokePathChecker& stroke, Vec2 offset)
{
    return copyLine(stroke, true, offset);
}

RibbonPoint ModelLine::At(float progress) const
{
    // Progress counts points, not length: with 5 points, 0.6 gives place 2.4, which is 0.4 of the
    // way from point 2 to point 3.
    const float place = Clamp01(progress) * static_cast<float>(Points.size() - 1);
    const RibbonPoint& from = Points[static_cast<std::size_t>(place)];
    const RibbonPoint& to = Points[static_cast<std::size_t>(std::ceil(place))];
    const float t = place - std::floor(place);
    return {Lerp(from.Position, to.Position, t), Lerp(from.Width, to.Width, t)};
}

RibbonPath ModelLine::UpTo(float progress) const
{
    // With 5 points, 0.6 keeps points 0 to 2, and the point between 2 and 3 then ends the path.
    const auto passed = static_cast<std::ptrdiff_t>(Clamp01(progress) * static_cast<float>(Points.size() - 1));
    RibbonPath path(Points.begin(), Points.begin() + passed + 1);
    path.push_back(At(progress));
    return path;
}
