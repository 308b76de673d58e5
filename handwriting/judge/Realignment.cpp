/*
 * Fits the model to the ink already on the page before the next kaku is judged. Realign first
 * stretches each segment of that kaku from the lengths of earlier segments, then pairs model
 * points with drawn points and searches for the offset between them in two passes, coarse and
 * fine. The stretch is stored in the strokes, while the shift is only returned, so the caller has
 * to apply it.
 */
#include "handwriting/judge/Realignment.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// World units.
constexpr float COARSE_REACH = 2;
constexpr float COARSE_STEP = 0.2f;
constexpr float FINE_STEP = 0.02f;

constexpr float MIN_DYNAMIC_SCALE = 0.7f;
constexpr float MAX_DYNAMIC_SCALE = 1.3f;

/// A point of the model and where the writer put it.
struct Match {
    Vec2 Model;
    Vec2 Drawn;
};

// A reference counts only if it lies before `next` and has ink. This also screens out offsets that
// point before the first segment or past the drawn ones, so callers may index both spans after it
// returns true.
bool hasBeenDrawn(int index, int next, std::span<const DrawnSegment> drawn)
{
    return index >= 0 && index < next && index < std::ssize(drawn) && drawn[index].GetNumPoints() > 0;
}

std::vector<Match> alignmentMatches(std::span<const StrokePathChecker> strokes, int next,
                                    std::span<const DrawnSegment> drawn)
{
    std::vector<Match> matches;
    for (const AlignmentTarget& target : strokes[next].AlignTo) {
        const int index = next + target.StrokeOffset;
        if (!hasBeenDrawn(index, next, drawn))
            continue;
        if (target.Start)
            matches.push_back({strokes[index].GetStartPos(), drawn[index].GetStartPos()});
        if (target.Middle)
            matches.push_back({strokes[index].GetMiddlePos(), drawn[index].GetMiddlePos()});
        if (target.End)
            matches.push_back({strokes[index].GetEndPos(), drawn[index].GetEndPos()});
    }
    return matches;
}

/// The grid point that moves the ink closest onto the model. The grid's reach also limits how far the model drifts.
Vec2 searchOffset(std::span<const Match> matches, Vec2 center, float reach, float step)
{
    // Reach 2 and step 0.2 give 20 columns and 20 rows, with offsets from -2 to 1.8 around the
    // centre. Rounding keeps a float quotient just under 20 from losing a row.
    const auto count = static_cast<int>(std::lround(2 * reach / step));
    Vec2 best;
    float leastError = std::numeric_limits<float>::max();
    for (int column = 0; column < count; ++column) {
        for (int row = 0; row < count; ++row) {
            const Vec2 offset =
                center + Vec2{static_cast<float>(column) * step - reach, static_cast<float>(row) * step - reach};
            float error = 0;
            for (const Match& match : matches)
                error += SqrDistance(match.Drawn + offset, match.Model);
            // On a tie the earlier grid point stays. Without matches every error would be 0 and
            // the corner of the grid would win, so the caller must rule out an empty list.
            if (error < leastError) {
                leastError = error;
                best = offset;
            }
        }
    }
    return best;
}

void stretchToReference(std::span<StrokePathChecker> strokes, int index, std::span<const DrawnSegment> drawn)
{
    const std::optional<RefSpan>& reference = strokes[index].LenRef;
    if (!reference)
        return;
    const auto [start, end] = *reference;
    const int from = index + start.StrokeOffset;
    const int to = index + end.StrokeOffset;
    if (!hasBeenDrawn(from, index, drawn) || !hasBeenDrawn(to, index, drawn))
        return;
    const float modelLength = Distance(strokes[from].GetRefPos(start.Ref), strokes[to].GetRefPos(end.Ref));
    const float drawnLength = Distance(drawn[from].GetRefPos(start.Ref), drawn[to].GetRefPos(end.Ref));
    // A model length of 4 drawn as 5 gives 1.25; drawn as 6 it gives 1.5, which is clamped to 1.3.
    // A model length of zero skips the division and takes the upper limit.
    const float scale = modelLength > 0 ? drawnLength / modelLength : MAX_DYNAMIC_SCALE;
    strokes[index].ApplyDynamicScale(std::clamp(scale, MIN_DYNAMIC_SCALE, MAX_DYNAMIC_SCALE));
}

// Needs at least one match, since the mean divides by their number.
bool isAlignmentPosCloseToTail(std::span<const Match> matches, const StrokePathChecker& stroke)
{
    Vec2 sum;
    for (const Match& match : matches)
        sum += match.Model;
    const Vec2 mean = sum / static_cast<float>(matches.size());
    return Distance(stroke.GetStartPos(), mean) > Distance(stroke.GetEndPos(), mean);
}

} // namespace

Vec2 Realign(std::span<StrokePathChecker> strokes, int next, std::span<const DrawnSegment> drawn)
{
    const StrokePathChecker& stroke = strokes[next];
    // Must be read before the loop, because `stroke` refers to the element that the loop
    // stretches.
    const Vec2 oldTail = stroke.GetEndPos();
    for (int i = next; i < std::ssize(strokes) && strokes[i].KakuIndex == stroke.KakuIndex; ++i)
        stretchToReference(strokes, i, drawn);

    const std::vector<Match> matches = alignmentMatches(strokes, next, drawn);
    if (matches.empty())
        return {};
    const Vec2 coarse = searchOffset(matches, {}, COARSE_REACH, COARSE_STEP);
    // The fine search covers one coarse step around the coarse result. The search moves ink onto
    // the model, so the sign is flipped to move the model onto the ink.
    const Vec2 shift = -searchOffset(matches, coarse, COARSE_STEP, FINE_STEP);
    // A stroke that is anchored at its tail grows and shrinks at its head.
    return isAlignmentPosCloseToTail(matches, stroke) ? shift + oldTail - stroke.GetEndPos() : shift;
}
