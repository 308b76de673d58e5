/*
 * Places a stroke in its letter, lays gates along it and matches the pen against them. Gates are
 * stored without the relocation, so pen positions have it subtracted on the way in and ink points
 * get it added on the way out. Crossing a gate or extending automatically marks it as passed, and
 * the goal and sweet-spot queries are derived from those marks until ResetGates clears them. The
 * stretch is held twice, as a factor for path points and as an offset in each gate, and
 * ApplyDynamicScale sets both.
 */
#include "handwriting/judge/StrokePathChecker.h"

#include <algorithm>

namespace {

constexpr int NUM_EXTENSION_GATES = 18;
constexpr int NUM_HANE_EXTENSION_GATES = 30;

constexpr int MIN_GATES_WITHOUT_AUTO_EXTENSION = 5;
constexpr float MIN_PEN_WIDTH = 0.01f;
constexpr float HANE_SWEET_SPOT = 0.2f;
constexpr float HARAI_SWEET_SPOT = 0.5f;
/// A connected stroke with more gates may be entered further along than its head.
constexpr size_t MAX_GATES_ENTERED_AT_HEAD = 50;

/// The first gate at the least `distance`, which is measured once for each.
template <typename Measure>
const PathGate& closest(std::span<const PathGate> gates, Measure distance)
{
    const PathGate* best = &gates.front();
    float least = distance(*best);
    for (const PathGate& gate : gates.subspan(1)) {
        if (const float candidate = distance(gate); candidate < least) {
            least = candidate;
            best = &gate;
        }
    }
    return *best;
}

} // namespace

StrokePathChecker::StrokePathChecker(const StrokePathEntry& entry, Vec2 letterCenter, Vec2 letterScale,
                                     float haneExpandRatio)
    : StrokeShape(entry.Name, entry.Template), AlignTo(entry.AlignTo), LenRef(entry.LenRef),
      HasEndBorder(entry.EndBorder.has_value()), isConnectedToPrevStroke(entry.IsConnectedToPrev),
      canBeConnectedToPrevStroke(entry.CanBeConnectedToPrev), isSkippable(entry.IsSkippable || IsStrokeHane)
{
    const float growth = IsStrokeHane ? haneExpandRatio : 1;
    // The growth applies to hane alone; for other strokes it is 1 and the head term vanishes. The
    // head is read here before the shape is moved.
    ApplyRotationScaleOffset(entry.Offset + GetHeadPos() * (1 - growth), entry.Scale * growth, entry.Rotation);
    ApplyRotationScaleOffset(letterCenter, letterScale, 0);

    const int numExtended = IsStrokeHane ? NUM_HANE_EXTENSION_GATES : NUM_EXTENSION_GATES;
    // Gates take their positions from the placed outline, so they can only be laid after both
    // transforms.
    gates = LayGates(GetCenterLine(), GetContour(), numExtended);
    // With 30 centre points there are 29 gates on the stroke. A ratio of 0.2 makes 6 of them goal
    // gates, so the first is 23 and the last 28. The lower bound covers a ratio that asks for more
    // gates than there are.
    firstGoalGate = std::max(0, GetNumPathCenter() - 1 - countGoalGates());
}

/// The goal gates on the stroke itself. Those beyond its tail belong to the goal zone anyway.
int StrokePathChecker::countGoalGates() const
{
    // Makes every gate of a hane a goal gate, so the first goal gate is 0.
    if (IsStrokeHane)
        return GetNumPathCenter() - 1;
    const float length = GetHeadToTailDist();
    float ratio = GoalRatios.Default;
    if (length < SHORT_STROKE_LENGTH)
        ratio = GoalRatios.Short;
    else if (length > LONG_STROKE_LENGTH)
        ratio = GoalRatios.Long;
    return static_cast<int>(ratio * static_cast<float>(GetNumPathCenter()));
}

const StrokePathChecker& StrokePathChecker::GetLastStrokeInChain() const
{
    return IsConnectedToNextStroke() ? Next->GetLastStrokeInChain() : *this;
}

int StrokePathChecker::GetStrokeIndex() const
{
    return Prev != nullptr ? Prev->GetStrokeIndex() + 1 : 0;
}

float StrokePathChecker::GetPrevTailToHeadDist() const
{
    return Prev != nullptr ? ModelDistance(Prev->GetTailPos(), GetHeadPos()) : 0;
}

Vec2 StrokePathChecker::GetPathCenter(int index, bool applyDynamicScale) const
{
    const Vec2 point = GetCenterPos(index);
    // Equals the head plus the scaled distance from it: with the head at 1, a point at 3 and a
    // scale of 1.5, the result is 3 + 2 * 0.5 = 4.
    return applyDynamicScale ? point + (point - GetHeadPos()) * (dynamicScale - 1) : point;
}

Vec2 StrokePathChecker::GetPathContour(int index) const
{
    const Vec2 point = GetContour()[index];
    return point + (point - GetHeadPos()) * (dynamicScale - 1);
}

Vec2 StrokePathChecker::GetStartPos(bool applyDynamicScale) const
{
    return GetPathCenter(0, applyDynamicScale) + RelocationOffset;
}

Vec2 StrokePathChecker::GetMiddlePos(bool applyDynamicScale) const
{
    return GetPathCenter((GetNumPathCenter() - 1) / 2, applyDynamicScale) + RelocationOffset;
}

Vec2 StrokePathChecker::GetEndPos(bool applyDynamicScale) const
{
    return GetPathCenter(GetNumPathCenter() - 1, applyDynamicScale) + RelocationOffset;
}

Vec2 StrokePathChecker::GetRefPos(StrokeEnd end, bool applyDynamicScale) const
{
    return end == StrokeEnd::Head ? GetStartPos(applyDynamicScale) : GetEndPos(applyDynamicScale);
}

const PathGate& StrokePathChecker::nearestGate(Vec2 position) const
{
    const Vec2 local = position - RelocationOffset;
    return closest(gates, [&](const PathGate& gate) { return SqrDistance(gate.GetCenter(), local); });
}

// Picks the gate by distance to its whole line, then pulls toward its centre. Ratio 0 leaves the
// pen alone and 1 puts it on the centre; from 4 toward 5, a ratio of 0.3 gives 4.3. The pull is
// remembered for GetLastMouseAdjustOffset.
Vec2 StrokePathChecker::GetAdjustedMousePos(Vec2 position, float ratio)
{
    const Vec2 local = position - RelocationOffset;
    const PathGate& target = closest(gates, [&](const PathGate& gate) { return gate.GetSqrDistFromGate(local); });
    lastMouseAdjustOffset = (target.GetCenter() - local) * ratio;
    return position + lastMouseAdjustOffset;
}

// Ignores which gates have been passed. The pen may stray from the nearest gate's centre by up to
// that gate's length.
PathVerdict StrokePathChecker::CheckPath(Vec2 position) const
{
    const PathGate& gate = nearestGate(position);
    if (Distance(position, gate.GetCenter() + RelocationOffset) <= gate.GetLength())
        return PathVerdict::OnPath;
    // Comparing addresses works because nearestGate returns a reference into `gates`, not a copy.
    return &gate == &gates.back() ? PathVerdict::RanTooLong : PathVerdict::OutOfPath;
}

// Const, yet it marks the gate, which the caller hands over as mutable.
InkPoint StrokePathChecker::pass(PathGate& gate, Vec2 crossing) const
{
    gate.HasPassed = true;
    const Vec2 reference = crossing + RelocationOffset;
    return {reference + gate.CenterOffset, reference, gate.PenWidth, gate.IsExtended};
}

std::optional<InkPoint> StrokePathChecker::CheckGateIntersection(LineSegment step)
{
    const LineSegment local{step.From - RelocationOffset, step.To - RelocationOffset};
    // Gates are tried in stroke order and one call passes at most one. A fast step that crosses
    // three gates needs three calls with the same step to yield all its ink. Earlier gates may
    // still be open when a later one passes.
    for (PathGate& gate : gates) {
        if (gate.HasPassed)
            continue;
        if (const std::optional<Vec2> crossing = gate.CalcPointIntersection(local))
            return pass(gate, *crossing);
    }
    return std::nullopt;
}

bool StrokePathChecker::IsAutoStrokeExtensionNeeded() const
{
    return GetNumPassedGates() < MIN_GATES_WITHOUT_AUTO_EXTENSION;
}

std::optional<InkPoint> StrokePathChecker::GetNextAutoExtensionPos()
{
    const auto gate = std::ranges::find(gates, false, &PathGate::HasPassed);
    // Gates beyond the tail have width 0, so the extension ends there. A thinner gate than the
    // minimum on the stroke itself ends it as well.
    if (gate == gates.end() || gate->PenWidth < MIN_PEN_WIDTH)
        return std::nullopt;
    return pass(*gate, gate->GetCenter());
}

void StrokePathChecker::ResetGates()
{
    for (PathGate& gate : gates)
        gate.HasPassed = false;
}

int StrokePathChecker::GetNumPassedGates() const
{
    return static_cast<int>(std::ranges::count(gates, true, &PathGate::HasPassed));
}

bool StrokePathChecker::HasReachedGoalZone() const
{
    // A hane counts as reached even before any gate has been passed. For other strokes, one passed
    // gate in the zone is enough, including those beyond the tail.
    return IsStrokeHane || std::ranges::any_of(GetGates().subspan(firstGoalGate), &PathGate::HasPassed);
}

float StrokePathChecker::passedShare() const
{
    // Gates beyond the tail count too, so the share can exceed 1. With 40 centre points a hane
    // needs 9 passed gates to exceed 0.2, and a harai needs 21 to exceed 0.5.
    return static_cast<float>(GetNumPassedGates()) / static_cast<float>(GetNumPathCenter());
}

bool StrokePathChecker::IsInSweetSpotOfHane() const
{
    return IsStrokeHane && passedShare() > HANE_SWEET_SPOT;
}

bool StrokePathChecker::IsInSweetSpotOfHarai() const
{
    return IsStrokeHarai && passedShare() > HARAI_SWEET_SPOT;
}

Vec2 StrokePathChecker::GetRelocationOffsetForStartOfStroke(Vec2 position) const
{
    // The size includes the extension gates: with 18 of those, a stroke needs more than 32 gates
    // of its own to get past this test, and a hane with 30 needs more than 20.
    if (Prev == nullptr || !isConnectedToPrevStroke || gates.size() <= MAX_GATES_ENTERED_AT_HEAD)
        return position - GetStartPos();
    // A turn is noticed late, when the pen is already as far into this stroke as it has strayed from the last.
    const Vec2 probe = GetHeadPos() + (position - Prev->nearestGate(position).GetCenter());
    // The probe carries the relocation once, through `position`, and nearestGate takes it off
    // again. This relies on both strokes having the same relocation.
    return position - (nearestGate(probe).GetCenter() + RelocationOffset);
}

void StrokePathChecker::ApplyDynamicScale(float scale)
{
    dynamicScale = scale;
    // Computed from the unstretched centres, so a new scale replaces the old one instead of
    // compounding.
    for (PathGate& gate : gates)
        gate.DynamicOffset = (gate.Center - gates.front().Center) * (scale - 1);
}
