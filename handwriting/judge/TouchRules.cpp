/*
 * Decides by stroke class and template name, hardly by measured distance, whether a contact
 * between two segments may count. `MayTouch` applies the refusals that hold for either end, then
 * hands over to the head rules or the tail rules. In both, the first rule that matches gives the
 * final answer, so the order of the tests is part of the rules. Several rules look back along the
 * `Prev` chain, and one reads the relations of the touched segment, so both must be in place
 * before the question is asked.
 */
#include "handwriting/judge/TouchRules.h"

namespace {

using Stroke = StrokePathChecker;
using enum AdjacentType;

// Gives null when the chain ends early. A result for two or more steps therefore proves that
// `stroke.Prev` exists, and the callers dereference it on that ground.
const Stroke* before(const Stroke& stroke, int steps)
{
    const Stroke* found = &stroke;
    for (; found != nullptr && steps > 0; --steps)
        found = found->Prev;
    return found;
}

bool isNamed(const Stroke& stroke, QStringView name)
{
    return stroke.StrokePathName == name;
}

bool isArcOrLShaped(const Stroke& stroke)
{
    return stroke.IsStrokeLeftArc || stroke.IsStrokeRightArc || stroke.IsStrokeLShaped;
}

/// Whether the segments just before `stroke` are the outside of 夕: a sweep, then a horizontal that turns into one.
bool followsYuuOutline(const Stroke& stroke)
{
    const Stroke* first = before(stroke, 3);
    return first != nullptr && first->IsStrokeNanameLeft && stroke.Prev->IsStrokeNanameLeft &&
           stroke.Prev->IsConnectedToPrevStroke();
}

bool isTenOfYuu(const Stroke& stroke)
{
    // A second dot counts too when the dot before it directly follows the outline.
    const bool followsTen = stroke.Prev != nullptr && stroke.Prev->IsStrokeTen;
    return stroke.IsStrokeTen && (followsYuuOutline(stroke) || (followsTen && followsYuuOutline(*stroke.Prev)));
}

/// The last sweep of 求 or 泰: it follows a rise and a short sweep that ends on it.
bool isNanameRightWithPrevShortNanameLeft(const Stroke& stroke)
{
    const Stroke* rise = before(stroke, 2);
    // A rise carries the `IsStrokeNanameRight` class as well, so the last sweep has to be told
    // from it explicitly.
    if (rise == nullptr || !rise->IsStrokeNanameRightUp || !stroke.Prev->IsStrokeNanameLeft ||
        !stroke.IsStrokeNanameRight || stroke.IsStrokeNanameRightUp)
        return false;
    // The short sweep must end at least as near to this stroke's centre line as it starts; a tie
    // passes.
    const auto distanceTo = [&](Vec2 point) { return Distance(point, stroke.GetNearestPoint(point).Position); };
    return distanceTo(stroke.Prev->GetTailPos()) <= distanceTo(stroke.Prev->GetHeadPos());
}

bool mayTenStartOn(const Stroke& touched, AdjacentType type, int offset)
{
    // A dot may touch with its own head alone. One step back it may start on a left sweep, a
    // vertical or a segment that itself starts on another; two steps back, on a vertical alone.
    // The last test relies on the relations already recorded for `touched`.
    return type == MY_HEAD_ADJACENT && (offset == -1 || (offset == -2 && touched.IsStrokeTate)) &&
           (touched.IsStrokeNanameLeft || touched.IsStrokeTate || touched.Relations.Has(MY_HEAD_ADJACENT));
}

// Here the earlier segment's head meets a later one. The first template accepts any left sweep,
// the other two just one partner each.
bool mayEarlierSweepStartOn(const Stroke& sweep, const Stroke& touched)
{
    return isNamed(touched, u"naname_right_023") ||
           (isNamed(touched, u"naname_right_024") && isNamed(sweep, u"naname_left_037")) ||
           (isNamed(touched, u"naname_right_011") && isNamed(sweep, u"naname_left_071"));
}

bool mayRightSweepStartOnLeftSweep(const Stroke& right, const Stroke& left, int offset)
{
    if (offset == -1)
        return true;
    // At -3 two segments lie between the sweeps. The nearer must be a left sweep, either joined to
    // the farther one or preceded by a dot while `left` itself continues a stroke.
    const Stroke* second = before(right, 2);
    if (offset != -3 || second == nullptr || !right.Prev->IsStrokeNanameLeft)
        return false;
    return right.Prev->IsConnectedToPrevStroke() || (second->IsStrokeTen && left.IsConnectedToPrevStroke());
}

bool mayHeadTouch(const Stroke& touching, const Stroke& touched, AdjacentType type, int offset)
{
    // This comes before the dot and sweep rules, so a bent stroke is never tested against them.
    // The same goes for a bent `touched` below: a dot may start on an arc at any offset.
    if (touching.IsStrokeSonota)
        return isArcOrLShaped(touching) || isNamed(touching, u"sonota_020");
    if (touched.IsStrokeSonota)
        return isArcOrLShaped(touched) || isNamed(touched, u"sonota_055") || isNamed(touched, u"sonota_054");
    if (touching.IsStrokeTen && !mayTenStartOn(touched, type, offset))
        return false;
    if (touching.IsStrokeNanameRight && touched.IsStrokeNanameRight)
        return false;
    if (type == OTHERS_HEAD_ADJACENT && touching.IsStrokeNanameLeft)
        return mayEarlierSweepStartOn(touching, touched);
    if (touching.IsStrokeNanameRight && touched.IsStrokeNanameLeft)
        return mayRightSweepStartOnLeftSweep(touching, touched, offset);
    return !touched.IsStrokeShortNanameLeft;
}

bool mayTailTouch(const Stroke& touching, const Stroke& touched, AdjacentType type)
{
    // With the `OTHERS_` types it is the earlier segment whose end touches the later one.
    const bool isEarlier = type == OTHERS_TAIL_ADJACENT;
    if (touching.IsStrokeTen)
        return false;
    // A dot is touched just by the tail of an earlier segment: a left sweep that continues a
    // stroke, or a rise.
    if (touched.IsStrokeTen) {
        return isEarlier &&
               ((touching.IsStrokeNanameLeft && touching.IsConnectedToPrevStroke()) || touching.IsStrokeNanameRightUp);
    }
    if (isEarlier && touched.IsStrokeNanameLeft && !touched.IsStrokeNanameRightUp && !touching.IsStrokeNanameRight)
        return false;
    if (touching.IsStrokeSonota)
        return touching.IsStrokeLShaped;
    if (touched.IsStrokeSonota)
        return touched.IsStrokeLShaped || isNamed(touched, u"sonota_099");
    // Sweeps taper off freely, so their tails touch nothing at this point, except for right sweeps
    // that run on into another segment. A vertical or a horizontal passes.
    return (!touching.IsStrokeNanameLeft && !touching.IsStrokeNanameRight) ||
           touching.StrokePathName.contains(u"naname_right_cont");
}

} // namespace

bool MayTouch(const StrokePathChecker& touching, const StrokePathChecker& touched, AdjacentType type, int offset)
{
    if (touching.IsStrokeHane || touched.IsStrokeHane || isTenOfYuu(touching) ||
        isNanameRightWithPrevShortNanameLeft(touching))
        return false;
    // Ends that may be joined meet by nature, so the contact with the direct neighbour says
    // nothing. For a right sweep this refuses every offset.
    if (touching.CanBeConnectedToPrevStroke() && (offset == -1 || touching.IsStrokeNanameRight))
        return false;
    const bool isHead = type == MY_HEAD_ADJACENT || type == OTHERS_HEAD_ADJACENT;
    return isHead ? mayHeadTouch(touching, touched, type, offset) : mayTailTouch(touching, touched, type);
}
