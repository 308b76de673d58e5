#include "tools/content/letters/SegmentLinks.h"

#include "handwriting/judge/StartZone.h"
#include "handwriting/pen/PenSettings.h"

#include <cmath>

namespace content {

std::vector<int> FindAlignmentTargets(std::span<const Segment> letter, int index)
{
    // A hook may be left out, so nothing can rest on it.
    std::vector<int> earlier;
    for (int i = 0; i < index; ++i) {
        if (letter[i].Kind != SegmentKind::Hane)
            earlier.push_back(i);
    }
    if (earlier.empty() || !letter[index].IsFirstOfKaku)
        return {};

    const Vec2 head = letter[index].Center.front();
    const int nearest = std::ranges::min(
        earlier, {}, [&](int i) { return SqrDistance(head, NearestPointOnPolyline(letter[i].Center, head).Position); });
    return nearest == earlier.back() ? std::vector{nearest} : std::vector{nearest, earlier.back()};
}

std::optional<int> FindLengthTwin(std::span<const Segment> letter, int index)
{
    constexpr float MIN_LENGTH = 15;
    constexpr int MAX_KAKUS_BACK = 3;
    constexpr float MAX_END_SHIFT = 0.2f; ///< Of the length, along the stroke.

    const Segment& segment = letter[index];
    const bool isStraight = segment.Kind == SegmentKind::Yoko || segment.Kind == SegmentKind::Tate;
    if (!isStraight || segment.Length() < MIN_LENGTH)
        return std::nullopt;
    const Vec2 along = segment.Center.back() - segment.Center.front();
    const auto isLevel = [&](Vec2 a, Vec2 b) {
        return std::abs(Dot(a - b, along)) < MAX_END_SHIFT * Dot(along, along);
    };

    for (int i = index - 1; i >= 0 && letter[i].Kaku >= segment.Kaku - MAX_KAKUS_BACK; --i) {
        const Segment& twin = letter[i];
        if (twin.Kaku != segment.Kaku && twin.Kind == segment.Kind &&
            isLevel(twin.Center.front(), segment.Center.front()) && isLevel(twin.Center.back(), segment.Center.back()))
            return i;
    }
    return std::nullopt;
}

bool HasLongerNextTwin(std::span<const Segment> letter, int index)
{
    constexpr float MAX_TURN = 12; ///< Degrees.
    // As far from the head as a hand may come down on medium and be taken, in hundredths of the frame rounded down,
    // so that a head at the very edge of the judge's reach is not counted in it.
    constexpr int REACH_HUNDREDTHS = static_cast<int>(StartReach(DIFFICULTY_MEDIUM.StartPosAdjustRatio) * 100);
    constexpr float MAX_HEAD_DISTANCE = static_cast<float>(REACH_HUNDREDTHS) / 100 * KANJIVG_BOX;
    const auto isWholeKaku = [](const Segment& segment) { return segment.IsFirstOfKaku && segment.IsLastOfKaku; };
    const Segment& segment = letter[index];
    if (!isWholeKaku(segment) || segment.Kind == SegmentKind::Hane || segment.Kind == SegmentKind::Sonota ||
        segment.Kind == SegmentKind::Ten)
        return false;

    const auto next = std::ranges::find(letter.subspan(index + 1), segment.Kaku + 1, &Segment::Kaku);
    if (next == letter.end() || !isWholeKaku(*next) || next->Kind != segment.Kind ||
        std::abs(std::remainder(next->Angle() - segment.Angle(), 360.0f)) > MAX_TURN ||
        Distance(next->Center.front(), segment.Center.front()) > MAX_HEAD_DISTANCE)
        return false;
    // The judge moves the model to where the pen comes down, so the twin runs on by as much as it is longer.
    const Vec2 along = segment.Center.back() - segment.Center.front();
    return Dot(next->Center.back() - next->Center.front(), along) > Dot(along, along);
}

} // namespace content
