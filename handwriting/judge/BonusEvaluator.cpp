/*
 * Compares the ink with the relations stored in the model and reports those that hold to a
 * listener, as marks on the segments and as a score. An evaluator pairs one model segment with its
 * ink and finds the partner by an offset in the chain. The flags for what has been paid sit in the
 * letter's own segments, so they outlast the short-lived evaluators. The kaku and length checks
 * read the cursor and have to run before it moves on. The layout check pays nothing itself: it
 * compares the scatter of model and drawn points and returns the result.
 */
#include "handwriting/judge/BonusEvaluator.h"

#include <cmath>
#include <utility>

namespace {

using enum AdjacentType;

constexpr int ADDITIONAL_SCORE_PER_ITEM = 5;
constexpr int ADDITIONAL_SCORE_PER_ITEM_HANE = 10;

// Of the frame's width.
constexpr float EVALUATION_DIST_THRESHOLD = 0.056f;
constexpr float LENGTH_DIFF_THRESHOLD = 0.11f;
constexpr float MAX_LAYOUT_OFFSET = 0.07f;

// Not scaled by the frame: a difference between two relative positions, a share of the expected
// width, and how far the size ratio may be from 1.
constexpr float EVALUATION_MAX_DIFF_REL_PARALLEL_POS = 0.12f;
constexpr float SYMMETRY_TOLERANCE = 0.25f;
constexpr float LAYOUT_SIZE_TOLERANCE = 0.1f;

/// The bonuses of one drawn segment.
class SegmentBonuses {
public:
    // `index` must lie inside the letter, since the model segment is fetched unchecked. The ink
    // may be shorter than the letter. Only references and a view are held, so letter, ink and
    // listener must outlive this object.
    SegmentBonuses(LetterPathChecker& letter, int index, std::span<const DrawnSegment> drawn, BonusListener& listener)
        : stroke(letter.GetStrokes()[index]), index(index), drawn(drawn), frameWidth(letter.GetFrameWidth()),
          listener(listener)
    {
    }

    void EvaluateContacts()
    {
        // Taken by reference, because the paid flag is written back into the model.
        for (AdjacentStrokeInfo& info : stroke.Relations.Adjacent) {
            if (!areDrawn(info.StrokeOffset))
                continue;
            const auto [onMine, onOther] = contactPoints(info);
            // In a frame 100 wide the two points must be less than about 5.6 apart.
            if (Distance(onMine.Position, onOther.Position) >= EVALUATION_DIST_THRESHOLD * frameWidth)
                continue;
            listener.OnTracerMark(index, onMine.PosRatio);
            listener.OnTracerMark(index + info.StrokeOffset, onOther.PosRatio);

            // An end of this segment pays once, however many strokes it touches.
            const bool isMyEnd = info.Type == MY_HEAD_ADJACENT || info.Type == MY_TAIL_ADJACENT;
            // Setting the flag first makes `payOnce` find it set and stay silent; the marks above
            // have gone out all the same.
            if (isMyEnd && stroke.Relations.HasScoredForAdjacentType(info.Type))
                info.HasAlreadyScored = true;
            // The score appears at the end that makes the contact, whichever segment it belongs
            // to; a crossing uses the point on this segment.
            payOnce(info.HasAlreadyScored, isMyEnd || info.Type == CROSSED ? onMine.Position : onOther.Position);
        }
    }

    void EvaluateParallel()
    {
        std::optional<ParallelStrokeInfo>& info = stroke.Relations.Parallel;
        if (!info || !areDrawn(info->StrokeOffset))
            return;
        const DrawnSegment& other = drawn[index + info->StrokeOffset];
        const auto liesAt = [&](Vec2 point, float expected) {
            const float actual = RelativePosBelow({mine().GetStartPos(), mine().GetEndPos()}, point);
            return std::abs(actual - expected) < EVALUATION_MAX_DIFF_REL_PARALLEL_POS;
        };
        // Both ends have to fit. With 0.3 expected, 0.41 passes and 0.43 fails.
        if (!liesAt(other.GetStartPos(), info->RelPosStart) || !liesAt(other.GetEndPos(), info->RelPosEnd))
            return;
        markBoth(info->StrokeOffset, EndType::HEAD_HORIZ);
        markBoth(info->StrokeOffset, EndType::TAIL_HORIZ);
        payOnce(info->HasAlreadyScored, (mine().GetMiddlePos() + other.GetMiddlePos()) / 2);
    }

    void EvaluateHane()
    {
        if (!stroke.IsStrokeHane || index >= std::ssize(drawn) || stroke.Relations.HasHaneAlreadyScored)
            return;
        payOnce(stroke.Relations.HasHaneAlreadyScored, mine().GetEndPos(), ADDITIONAL_SCORE_PER_ITEM_HANE);
        listener.OnTracerMark(index, 0);
    }

    void EvaluateSymmetry()
    {
        std::optional<SymmetricStrokeInfo>& info = stroke.Relations.Symmetric;
        if (!info || !areDrawn(info->StrokeOffset))
            return;
        const auto widthOf = [](const DrawnSegment& ink) { return std::abs(ink.GetEndPos().x - ink.GetStartPos().x); };
        // The ratio turns this segment's width into the one its partner should have. With 40 here
        // and a ratio of 0.5, 20 is expected and widths between 15 and 25 pass. A segment without
        // horizontal extent expects 0, which leaves no tolerance, so it earns nothing.
        const float expected = info->HorizontalLengthRatio * widthOf(mine());
        if (std::abs(widthOf(drawn[index + info->StrokeOffset]) - expected) >= SYMMETRY_TOLERANCE * expected)
            return;
        markBoth(info->StrokeOffset, EndType::TAIL_HORIZ);
        payOnce(info->HasAlreadyScored, mine().GetEndPos());
    }

    void EvaluateLength()
    {
        if (!stroke.LenRef || !stroke.IsStrokeVertical() || stroke.HasEndBorder)
            return;
        const auto [start, end] = *stroke.LenRef;
        // Only a reference that runs from head to tail of one and the same segment gives a level
        // to end at.
        if (start.StrokeOffset != end.StrokeOffset || start.Ref != StrokeEnd::Head || end.Ref != StrokeEnd::Tail ||
            !areDrawn(end.StrokeOffset))
            return;

        constexpr float REACH_RATIO = 5;
        constexpr Vec2 LEVEL_REACH{100, 0};
        const Vec2 target = drawn[index + end.StrokeOffset].GetEndPos();
        // The vertical is lengthened so that one which stops short of the level can still meet it.
        // The level is a horizontal line through the partner's tail, 100 world units to either
        // side.
        const std::optional<Vec2> level =
            CalcIntersection(ExpandLineSegment({mine().GetStartPos(), mine().GetEndPos()}, REACH_RATIO),
                             {target + LEVEL_REACH, target - LEVEL_REACH});
        // Too long and too short count alike: in a frame 100 wide, the end may miss the level by
        // about 11.
        if (!level || Distance(*level, mine().GetEndPos()) > LENGTH_DIFF_THRESHOLD * frameWidth)
            return;
        markBoth(end.StrokeOffset, EndType::TAIL_VERT);
        payOnce(stroke.Relations.HasLengthCheckAlreadyScored, (target + *level) / 2);
    }

private:
    const DrawnSegment& mine() const { return drawn[index]; }

    bool areDrawn(int otherOffset) const
    {
        // An offset can lead before the first segment or past the ink so far, so the bounds are
        // tested before the segment is read.
        const auto hasInk = [this](int i) { return i >= 0 && i < std::ssize(drawn) && drawn[i].GetNumPoints() > 0; };
        return hasInk(index) && hasInk(index + otherOffset);
    }

    /// The points that ought to coincide: one on this segment, one on the other.
    std::pair<NearestPoint, NearestPoint> contactPoints(const AdjacentStrokeInfo& info) const
    {
        const DrawnSegment& other = drawn[index + info.StrokeOffset];
        const auto at = [](const DrawnSegment& ink, float ratio) {
            return NearestPoint{ink.GetReferencePoint(ratio), ratio};
        };
        // Both places on a crossing come from the model, so the ink must cross at the same share
        // of each segment.
        if (info.Type == CROSSED)
            return {at(mine(), info.MyCrossedPosRatio), at(other, info.OthersCrossedPosRatio)};

        // 0 is a head and 1 a tail, on whichever segment the type names. The partner's point is
        // then the one nearest to that end, so the contact may be anywhere along it.
        const float endRatio = info.Type == MY_HEAD_ADJACENT || info.Type == OTHERS_HEAD_ADJACENT ? 0 : 1;
        if (info.Type == MY_HEAD_ADJACENT || info.Type == MY_TAIL_ADJACENT)
            return {at(mine(), endRatio), other.GetNearestPoint(mine().GetReferencePoint(endRatio))};
        return {mine().GetNearestPoint(other.GetReferencePoint(endRatio)), at(other, endRatio)};
    }

    void markBoth(int otherOffset, EndType end)
    {
        listener.OnEndMark(index, end);
        listener.OnEndMark(index + otherOffset, end);
    }

    void payOnce(bool& hasScored, Vec2 position, int score = ADDITIONAL_SCORE_PER_ITEM)
    {
        // The exchange sets the flag and returns its old value, so only the first call for a flag
        // reaches the listener.
        if (!std::exchange(hasScored, true))
            listener.OnBonusScored(position, score);
    }

    StrokePathChecker& stroke;
    int index;
    std::span<const DrawnSegment> drawn;
    float frameWidth;
    BonusListener& listener;
};

/// The centre of a letter's heads, middles and tails, and their standard deviation from it.
struct Spread {
    // Points at x = 0 and x = 4 give a centre of 2 and a deviation of 2. Without points neither
    // loop runs, so nothing is divided by the zero count.
    explicit Spread(std::span<const Vec2> points)
    {
        const auto count = static_cast<float>(points.size());
        for (const Vec2 point : points)
            Center += point / count;
        float variance = 0;
        for (const Vec2 point : points)
            variance += SqrDistance(point, Center) / count;
        Deviation = std::sqrt(variance);
    }

    Vec2 Center;
    float Deviation = 0;
};

} // namespace

void EvaluateDrawnKaku(LetterPathChecker& letter, std::span<const DrawnSegment> drawn, BonusListener& listener)
{
    // The cursor's kaku index starts at 0 but groups hold numbers from 1, hence the 1 added. A
    // kaku can consist of several joined segments, and each has its own contacts and parallels.
    for (const int index : letter.GetStrokeIndexes({letter.GetCurrentKakuIndex() + 1})) {
        SegmentBonuses segment(letter, index, drawn, listener);
        segment.EvaluateContacts();
        segment.EvaluateParallel();
    }
    // Hook and symmetry are asked only of the segment under the cursor, not of the whole kaku.
    SegmentBonuses current(letter, letter.GetCurrentStrokeIndex(), drawn, listener);
    current.EvaluateHane();
    current.EvaluateSymmetry();
}

void EvaluateLength(LetterPathChecker& letter, std::span<const DrawnSegment> drawn, BonusListener& listener)
{
    SegmentBonuses(letter, letter.GetCurrentStrokeIndex(), drawn, listener).EvaluateLength();
}

std::optional<LetterLayout> EvaluateLetterScaleAndPosition(const LetterPathChecker& letter,
                                                           std::span<const DrawnSegment> drawn)
{
    std::vector<Vec2> modelPoints;
    for (const StrokePathChecker& stroke : letter.GetStrokes()) {
        // Three points stand for a segment in the model as in the ink, so long and short segments
        // weigh the same in both spreads.
        const Vec2 middle = stroke.GetCenterPos((stroke.GetNumPathCenter() - 1) / 2);
        modelPoints.insert(modelPoints.end(), {stroke.GetHeadPos(), middle, stroke.GetTailPos()});
    }
    std::vector<Vec2> drawnPoints;
    for (const DrawnSegment& segment : drawn)
        drawnPoints.insert(drawnPoints.end(), {segment.GetStartPos(), segment.GetMiddlePos(), segment.GetEndPos()});

    const Spread ideal(modelPoints);
    const Spread actual(drawnPoints);
    // A model whose points all coincide has no size to divide by.
    if (ideal.Deviation <= 0)
        return std::nullopt;
    const LetterLayout layout{actual.Center - ideal.Center, actual.Deviation / ideal.Deviation};
    // A deviation of 21 against an ideal 20 gives 1.05, which is within the tolerance; 23 gives
    // 1.15, which is not.
    const bool isNeat = std::abs(layout.RelativeSize - 1) < LAYOUT_SIZE_TOLERANCE &&
                        layout.CenterOffset.Length() < MAX_LAYOUT_OFFSET * letter.GetFrameWidth();
    return isNeat ? std::optional(layout) : std::nullopt;
}
