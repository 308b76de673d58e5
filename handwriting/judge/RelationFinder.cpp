/*
 * Compares each segment with the earlier segments of other kakus and stores what it finds in the
 * later one's relations. The first pass looks for a crossing and, failing that, within a chunk,
 * for symmetry and a touching end. The second pass looks for parallels and must come after,
 * because it reads the finished contact records of both segments. The Prev and Next links and the
 * kaku indices have to be set before the call.
 */
#include "handwriting/judge/RelationFinder.h"

#include "handwriting/judge/TouchRules.h"

#include <algorithm>
#include <cmath>

namespace {

using Stroke = StrokePathChecker;
using enum AdjacentType;

constexpr float ADJACENT_DIST_THRESHOLD = 0.041f; ///< Of the frame's width.
constexpr float MIN_CROSS_RATIO = 0.2f;
constexpr float MAX_CROSS_RATIO = 0.8f;
constexpr float MAX_SYMMETRIC_CROSS_RATIO = 0.25f;
constexpr float MAX_SYMMETRIC_H_LEN_DIFF = 0.3f;
/// Touches this close to an end are corners, not touches.
constexpr float END_ZONE = 0.1f;
constexpr int MAX_PARALLEL_REACH = 4;

/// A segment and an earlier one of another kaku.
struct Pair {
    // `Offset` is the other index minus mine, so it is negative: segment 4 against segment 1 gives
    // -3. The pair only refers to the strokes, so records added during a pass are visible through
    // it.
    const Stroke& Mine;
    const Stroke& Other;
    int Offset;
    float TouchDistance;

    bool AreTouching(Vec2 a, Vec2 b) const { return Distance(a, b) < TouchDistance; }
};

std::optional<Vec2> endNear(const Stroke& stroke, float ratio)
{
    if (ratio < MIN_CROSS_RATIO)
        return stroke.GetHeadPos();
    if (ratio > MAX_CROSS_RATIO)
        return stroke.GetTailPos();
    return std::nullopt;
}

// A crossing close to an end is left for the touch tests. In a frame 10 wide the touch distance is
// 0.41: a crossing at ratio 0.1 of the other stroke is dropped if it lies 0.3 from that head, but
// kept if it lies 0.6 away.
std::optional<AdjacentStrokeInfo> findCrossing(const Pair& pair)
{
    if (pair.Offset == -1 && pair.Mine.CanBeConnectedToPrevStroke())
        return std::nullopt;
    const std::optional<StrokeCrossing> crossing = pair.Mine.GetCrossingPoint(pair.Other);
    if (!crossing)
        return std::nullopt;
    // My own ends are consulted only when the crossing lies in the middle part of the other
    // stroke.
    std::optional<Vec2> end = endNear(pair.Other, crossing->OthersPosRatio);
    if (!end)
        end = endNear(pair.Mine, crossing->MyPosRatio);
    if (end && pair.AreTouching(*end, crossing->Position))
        return std::nullopt;
    return AdjacentStrokeInfo{CROSSED, pair.Offset, crossing->OthersPosRatio, crossing->MyPosRatio};
}

// Looks for a left-slanting stroke followed directly by a right-slanting one, both unconnected and
// with heads at about the same height. They may cross, but only within the first quarter of each.
std::optional<SymmetricStrokeInfo> findSymmetry(const Pair& pair)
{
    const Stroke& right = pair.Mine;
    const Stroke& left = pair.Other;
    if (pair.Offset != -1 || !right.IsStrokeNanameRight || right.IsStrokeNanameRightUp || !left.IsStrokeNanameLeft ||
        !right.IsStrokeIndependent() || !left.IsStrokeIndependent())
        return std::nullopt;
    if (std::abs(right.GetHeadPos().y - left.GetHeadPos().y) > pair.TouchDistance)
        return std::nullopt;
    const std::optional<StrokeCrossing> crossing = right.GetCrossingPoint(left);
    if (crossing && std::max(crossing->MyPosRatio, crossing->OthersPosRatio) > MAX_SYMMETRIC_CROSS_RATIO)
        return std::nullopt;
    // Compares horizontal extents, both positive when the strokes spread apart. Extents of 3 on
    // the left and 4 on the right give 0.75, which passes; 2.4 and 4 give 0.6, which does not.
    const float ratio = (left.GetHeadPos().x - left.GetTailPos().x) / (right.GetTailPos().x - right.GetHeadPos().x);
    if (std::abs(ratio - 1) < MAX_SYMMETRIC_H_LEN_DIFF)
        return SymmetricStrokeInfo{pair.Offset, ratio};
    return std::nullopt;
}

bool doesMyEndTouch(const Pair& pair, AdjacentType type)
{
    const Stroke& mine = pair.Mine;
    const Stroke& other = pair.Other;
    if (!MayTouch(mine, other, type, pair.Offset))
        return false;
    // These offsets count from the other stroke, so they mean the two segments before it. Its
    // records are complete by now, because the first pass finishes each segment before it moves on
    // to the next.
    if (pair.Offset == -1 && other.IsStrokeNanameLeft &&
        other.Relations.IsAdjacentToOtherStroke(MY_HEAD_ADJACENT, -1) &&
        other.Relations.IsAdjacentToOtherStroke(MY_HEAD_ADJACENT, -2))
        return false;

    const Vec2 end = type == MY_HEAD_ADJACENT ? mine.GetHeadPos() : mine.GetTailPos();
    const NearestPoint nearest = other.GetNearestPoint(end);
    const bool isAnySlanted = other.IsStrokeNanameLeft || other.IsStrokeNanameRight || mine.IsStrokeNanameLeft ||
                              mine.IsStrokeNanameRight || mine.IsStrokeTen;
    // When a slanted stroke or a ten is involved, a nearest point in the last tenth of the other
    // stroke is not a touch. Between other strokes it still counts.
    return !(nearest.PosRatio > 1 - END_ZONE && isAnySlanted) && pair.AreTouching(end, nearest.Position);
}

// The stroke whose end touches goes first into MayTouch, so the arguments are swapped here. The
// touched stroke is mine, and both of its end tenths are excluded.
bool doesOthersEndTouch(const Pair& pair, AdjacentType type)
{
    if (!MayTouch(pair.Other, pair.Mine, type, pair.Offset))
        return false;
    const Vec2 end = type == OTHERS_HEAD_ADJACENT ? pair.Other.GetHeadPos() : pair.Other.GetTailPos();
    const NearestPoint nearest = pair.Mine.GetNearestPoint(end);
    return nearest.PosRatio >= END_ZONE && nearest.PosRatio <= 1 - END_ZONE && pair.AreTouching(end, nearest.Position);
}

// A pair yields at most one touch, and the order of the tests decides which: my head, my tail,
// then the other's head and tail.
std::optional<AdjacentStrokeInfo> findTouch(const Pair& pair)
{
    for (const AdjacentType type : {MY_HEAD_ADJACENT, MY_TAIL_ADJACENT}) {
        if (doesMyEndTouch(pair, type))
            return AdjacentStrokeInfo{type, pair.Offset};
    }
    for (const AdjacentType type : {OTHERS_HEAD_ADJACENT, OTHERS_TAIL_ADJACENT}) {
        if (doesOthersEndTouch(pair, type))
            return AdjacentStrokeInfo{type, pair.Offset};
    }
    return std::nullopt;
}

bool runsParallel(const Stroke& mine, const Stroke& other)
{
    const auto isLevel = [](const Stroke& stroke) {
        return stroke.IsStrokeIndependent() && stroke.IsStrokeYoko && std::abs(stroke.GetAverageAngle()) <= 12;
    };
    if (!isLevel(mine) || !isLevel(other))
        return false;

    // Accepts directions between 70 and 110 degrees from my middle to the other's.
    const bool isStraightAbove = std::abs(90 - Vector2ToAngle(other.GetMiddlePos() - mine.GetMiddlePos())) <= 20;
    // True when both ends are displaced to the same side. Against a stroke from x 0 to 10, one
    // from 2 to 12 is staggered (2 * 2 > 0), while one from 1 to 9 is nested (1 * -1 < 0) and may
    // be parallel without lying straight above.
    const bool isStaggered =
        (other.GetHeadPos().x - mine.GetHeadPos().x) * (other.GetTailPos().x - mine.GetTailPos().x) > 0;
    const float lengthRatio =
        Distance(other.GetHeadPos(), other.GetTailPos()) / Distance(mine.GetHeadPos(), mine.GetTailPos());
    return (isStraightAbove || !isStaggered) && lengthRatio >= 0.6f && lengthRatio <= 1.5f;
}

// `mine` has an earlier segment in the pair, so with the chain linked its Prev is not null.
std::optional<ParallelStrokeInfo> findParallel(const Pair& pair)
{
    const Stroke& mine = pair.Mine;
    if (-pair.Offset > MAX_PARALLEL_REACH || !runsParallel(mine, pair.Other))
        return std::nullopt;
    // A horizontal that closes a box, or spans one, has its length given by the box.
    const Vec2 previousTail = mine.Prev->GetTailPos();
    if (mine.Prev->IsConnectedToPrevStroke() &&
        pair.AreTouching(previousTail, mine.GetNearestPoint(previousTail).Position))
        return std::nullopt;
    if (mine.Relations.HaveBothHeadAndTailAdjacent() || pair.Other.Relations.HaveBothHeadAndTailAdjacent())
        return std::nullopt;
    // Walks the Next links from the other stroke up to mine, so both must belong to the same
    // linked chain. Any harai on the way, the starting stroke included, rules the pair out.
    for (const Stroke* between = &pair.Other; between != &mine; between = between->Next) {
        if (between->IsStrokeHarai)
            return std::nullopt;
    }
    const LineSegment base{mine.GetHeadPos(), mine.GetTailPos()};
    return ParallelStrokeInfo{pair.Offset, RelativePosBelow(base, pair.Other.GetHeadPos()),
                              RelativePosBelow(base, pair.Other.GetTailPos())};
}

} // namespace

void DiscoverRelations(std::span<StrokePathChecker> strokes, std::span<const int> chunkOfKaku, float frameWidth)
{
    // A kaku without an entry falls into chunk 0, so an empty table puts the whole letter in one
    // chunk.
    const auto chunkOf = [&](const Stroke& stroke) {
        return stroke.KakuIndex < std::ssize(chunkOfKaku) ? chunkOfKaku[stroke.KakuIndex] : 0;
    };
    // Nearest first, which is the order in which the rules expect the records.
    const auto forEachPair = [&](auto visit) {
        for (int i = 0; i < std::ssize(strokes); ++i) {
            for (int j = i - 1; j >= 0; --j) {
                if (strokes[j].KakuIndex != strokes[i].KakuIndex)
                    visit(Pair{strokes[i], strokes[j], j - i, ADJACENT_DIST_THRESHOLD * frameWidth},
                          chunkOf(strokes[i]) == chunkOf(strokes[j]), strokes[i].Relations);
            }
        }
    };

    forEachPair([](const Pair& pair, bool isSameChunk, StrokeRelations& relations) {
        std::optional<AdjacentStrokeInfo> contact = findCrossing(pair);
        // A recorded crossing ends the search for this pair. Symmetry does not: a symmetric pair
        // can get a touch record too.
        if (!contact && isSameChunk) {
            if (const std::optional<SymmetricStrokeInfo> symmetry = findSymmetry(pair))
                relations.Symmetric = symmetry;
            contact = findTouch(pair);
        }
        if (contact)
            relations.Adjacent.push_back(*contact);
    });
    forEachPair([](const Pair& pair, bool isSameChunk, StrokeRelations& relations) {
        // Pairs come nearest first, so the first parallel found is the nearest, and it is kept.
        if (isSameChunk && !relations.Parallel)
            relations.Parallel = findParallel(pair);
    });
}
