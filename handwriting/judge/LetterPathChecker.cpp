/*
 * Builds the chain of segments for one letter, numbers its kakus, and moves a cursor and a common
 * shift over it. Groups are resolved to segment indexes first, and positions and heights are then
 * taken from those. Every segment stores the shift itself, so changes go through one setter that
 * keeps them equal. Moving the cursor past either end of the letter leaves it where it is.
 */
#include "handwriting/judge/LetterPathChecker.h"

#include "handwriting/judge/Realignment.h"
#include "handwriting/judge/RelationFinder.h"
#include "handwriting/judge/StartZone.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Needs at least one index, or the two starting extremes would be subtracted from each other. Only
// segment ends count, so a curve that bulges beyond them adds no height.
float heightOf(std::span<const StrokePathChecker> strokes, std::span<const int> indexes)
{
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    for (const int index : indexes) {
        bottom = std::min({bottom, strokes[index].GetStartPos().y, strokes[index].GetEndPos().y});
        top = std::max({top, strokes[index].GetStartPos().y, strokes[index].GetEndPos().y});
    }
    return top - bottom;
}

int indexAlong(const StrokeShape& stroke, float relativePos)
{
    return static_cast<int>(static_cast<float>(stroke.GetNumPathCenter() - 1) * std::clamp(relativePos, 0.0f, 1.0f));
}

} // namespace

LetterPathChecker::LetterPathChecker(Vec2 centerPos, float frameWidth) : centerPos(centerPos), frameWidth(frameWidth) {}

bool LetterPathChecker::SetLetter(const QString& kanji)
{
    // A kanji without a model is set as an empty one, which also clears the previous letter.
    SetLetter(LetterModel::Load(kanji).value_or(LetterModel{}));
    return HasLetter();
}

void LetterPathChecker::SetLetter(const LetterModel& model)
{
    kanjiLetter = model.Letter;
    radical = model.Radical;
    currentStrokeIndex = 0;
    backupRelocationOffset = {};
    strokes.clear();
    if (model.StrokeEntries.empty())
        return;

    // Each axis has its own scale, so the model fills the frame both ways. A corner at x = 50 in a
    // frame 200 wide gives 200 / 100 = 2. Neither coordinate of the corner may be 0.
    letterScale = {frameWidth / (2 * std::abs(model.Corner.x)), frameWidth / (2 * std::abs(model.Corner.y))};
    for (const StrokePathEntry& entry : model.StrokeEntries)
        strokes.emplace_back(entry, centerPos, letterScale, haneExpandRatio);
    // The links wait until all segments are in place, because a growing vector moves its elements
    // and would leave these pointers dangling. A connected segment shares its predecessor's kaku:
    // if the second of three is connected and the third is not, the indexes are 0, 0, 1.
    for (size_t i = 1; i < strokes.size(); ++i) {
        strokes[i - 1].Next = &strokes[i];
        strokes[i].Prev = &strokes[i - 1];
        strokes[i].KakuIndex = strokes[i - 1].KakuIndex + (strokes[i].IsConnectedToPrevStroke() ? 0 : 1);
    }
    DiscoverRelations(strokes, model.ChunkOfKaku, frameWidth);
}

int LetterPathChecker::GetKakuIndexFromStrokeIndex(int strokeIndex) const
{
    return strokeIndex >= 0 && strokeIndex < GetNumTotalStrokes() ? strokes[strokeIndex].KakuIndex : -1;
}

std::vector<int> LetterPathChecker::GetStrokeIndexes(const KakuGroup& group) const
{
    std::vector<int> indexes;
    for (int i = 0; i < GetNumTotalStrokes(); ++i) {
        // The group holds numbers from 1, hence the 1 added. A number given twice still yields its
        // segments once, and the result follows the order of the letter.
        if (std::ranges::count(group, strokes[i].KakuIndex + 1) > 0)
            indexes.push_back(i);
    }
    return indexes;
}

std::span<const StrokePathChecker> LetterPathChecker::strokesOfKaku(int kakuIndex) const
{
    // The binary search relies on kaku indexes never falling along the chain. A kaku that does not
    // exist gives an empty span, which callers test for.
    const auto found = std::ranges::equal_range(strokes, kakuIndex, {}, &StrokePathChecker::KakuIndex);
    return {found.begin(), found.end()};
}

Vec2 LetterPathChecker::GetRefPosFromKaku(int kakuIndex, StrokeEnd end, bool applyDynamicScale) const
{
    const std::span<const StrokePathChecker> kaku = strokesOfKaku(kakuIndex);
    if (kaku.empty())
        return {};
    // A kaku's head is that of its first segment and its tail that of its last.
    return (end == StrokeEnd::Head ? kaku.front() : kaku.back()).GetRefPos(end, applyDynamicScale);
}

std::optional<Vec2> LetterPathChecker::GetKakuGroupCogPos(const KakuGroup& group) const
{
    const std::vector<int> members = GetStrokeIndexes(group);
    if (members.empty())
        return std::nullopt;
    Vec2 sum;
    for (const int index : members)
        sum += strokes[index].GetStartPos() + strokes[index].GetMiddlePos() + strokes[index].GetEndPos();
    // Three points per segment, so two segments divide the sum by 6, whatever their lengths.
    return sum / static_cast<float>(3 * members.size());
}

std::optional<Vec2> LetterPathChecker::GetKakuGroupTopPos(const KakuGroup& group) const
{
    const std::optional<Vec2> cog = GetKakuGroupCogPos(group);
    if (!cog)
        return std::nullopt;
    const float letterHeight = heightOf(strokes, GetStrokeIndexes(GetAllKakus()));
    // A group 20 high in a letter 80 high gets its point 10 + 20 = 30 above its centre. The centre
    // was found first, so the group is known to have segments here.
    return *cog + Vec2{0, heightOf(strokes, GetStrokeIndexes(group)) / 2 + letterHeight / 4};
}

KakuGroup LetterPathChecker::GetAllKakus() const
{
    KakuGroup group(GetNumTotalKakus());
    std::iota(group.begin(), group.end(), 1);
    return group;
}

int LetterPathChecker::GetClosestStrokeIndex(Vec2 position) const
{
    // The first of equally near segments wins. Without a letter the result would be 0, which names
    // no segment.
    const auto closest = std::ranges::min_element(strokes, {}, [&](const StrokePathChecker& stroke) {
        return SqrDistance(position, NearestPointOnPolyline(stroke.GetCenterLine(), position).Position);
    });
    return static_cast<int>(closest - strokes.begin());
}

void LetterPathChecker::ProceedToNextStroke()
{
    if (currentStrokeIndex + 1 < GetNumTotalStrokes())
        ++currentStrokeIndex;
}

void LetterPathChecker::GoBackToPrevStroke()
{
    if (currentStrokeIndex > 0)
        --currentStrokeIndex;
}

void LetterPathChecker::ProceedToNextKaku()
{
    moveToKaku(GetCurrentKakuIndex() + 1);
}

void LetterPathChecker::GoBackToPrevKaku()
{
    // Leads to the first segment of the previous kaku, even from the middle of the current one.
    moveToKaku(GetCurrentKakuIndex() - 1);
}

void LetterPathChecker::moveToKaku(int kakuIndex)
{
    // An empty span means there is no such kaku, and the cursor stays.
    if (const std::span<const StrokePathChecker> kaku = strokesOfKaku(kakuIndex); !kaku.empty())
        currentStrokeIndex = kaku.front().GetStrokeIndex();
}

void LetterPathChecker::ResetAll()
{
    for (StrokePathChecker& stroke : strokes) {
        stroke.ResetGates();
        stroke.ApplyDynamicScale(1);
    }
    currentStrokeIndex = 0;
    // Returns to the shift last backed up, which need not be zero.
    RestoreRelocationOffset();
}

Vec2 LetterPathChecker::GetCurrentStrokeCenterPos(float relativePos) const
{
    return current().GetCenterPos(indexAlong(current(), relativePos));
}

Vec2 LetterPathChecker::GetCurrentStrokeCenterDir(float relativePos) const
{
    // A direction needs a following point, so the index stops at the last but one: with 11 points,
    // the tail's direction is that from point 9 to point 10. The segment must have at least two
    // points.
    const int index = std::min(indexAlong(current(), relativePos), current().GetNumPathCenter() - 2);
    return (current().GetCenterPos(index + 1) - current().GetCenterPos(index)).Normalized();
}

bool LetterPathChecker::IsStartPosCloseEnough(Vec2 position) const
{
    return Distance(position, GetCurrentStartPos()) < START_POS_THRESHOLD_RATIO * frameWidth;
}

bool LetterPathChecker::IsAnyOtherStartPosCloser(Vec2 position) const
{
    const float distance = Distance(position, GetCurrentStartPos());
    // The current segment is compared too, but is never closer than itself, so it needs no
    // exception.
    return std::ranges::any_of(
        strokes, [&](const StrokePathChecker& stroke) { return Distance(position, stroke.GetStartPos()) < distance; });
}

void LetterPathChecker::RelocateToStartAt(Vec2 position)
{
    // The shift is added to the present one, since it starts from where the model lies now.
    setRelocationOffset(current().RelocationOffset + current().GetRelocationOffsetForStartOfStroke(position));
}

void LetterPathChecker::BackupRelocationOffset()
{
    // Any segment would do, as all carry the same shift.
    backupRelocationOffset = current().RelocationOffset;
}

void LetterPathChecker::RestoreRelocationOffset()
{
    setRelocationOffset(backupRelocationOffset);
}

void LetterPathChecker::RealignTo(std::span<const DrawnSegment> drawn)
{
    // The backup is cleared as well, so a later restore leads to the unshifted model. The segments
    // go back to zero before `Realign` receives them, and its result replaces the old shift
    // instead of adding to it.
    backupRelocationOffset = {};
    setRelocationOffset({});
    setRelocationOffset(Realign(strokes, currentStrokeIndex, drawn));
}

void LetterPathChecker::setRelocationOffset(Vec2 offset)
{
    for (StrokePathChecker& stroke : strokes)
        stroke.RelocationOffset = offset;
}
