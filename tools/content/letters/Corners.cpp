#include "tools/content/letters/Corners.h"

#include "tools/content/letters/CenterLine.h"

namespace content {
namespace {

/// Points are half a unit apart.
constexpr int steps(float length)
{
    return static_cast<int>(length * 2);
}

constexpr int CORNER_CHORD = steps(4);
constexpr int ROUND_CORNER_CHORD = steps(6);
constexpr int MIN_CORNER_GAP = steps(6);
/// What lies closer to the head is the brush being set down, which a pen does not copy.
constexpr int HEAD_MARGIN = steps(6);
constexpr int TAIL_MARGIN = steps(2.5f);
constexpr int HOOK_ZONE = steps(22);
constexpr int MIN_PIECE = steps(8);

// Degrees.
constexpr float CORNER_ANGLE = 55;
constexpr float PLAIN_STROKE_CORNER_ANGLE = 70;
constexpr float ROUND_CORNER_ANGLE = 45;
constexpr float MAX_BEND = 50;

using Line = std::span<const Vec2>;

int lastIndex(Line line)
{
    return static_cast<int>(line.size()) - 1;
}

float turnAt(Line line, int index, int chord)
{
    const Vec2 before = line[index] - line[std::max(0, index - chord)];
    const Vec2 after = line[std::min(lastIndex(line), index + chord)] - line[index];
    return FoldedAngleDifference(Vector2ToAngle(before), Vector2ToAngle(after));
}

/// The points from `first` on where the line turns by more than `minAngle`, the sharpest first.
std::vector<int> turnsBySharpness(Line line, int first, int chord, float minAngle)
{
    std::vector<int> turns;
    for (int i = std::max(first, HEAD_MARGIN); i <= lastIndex(line) - TAIL_MARGIN; ++i) {
        if (turnAt(line, i, chord) > minAngle)
            turns.push_back(i);
    }
    std::ranges::stable_sort(turns, std::greater(), [&](int i) { return turnAt(line, i, chord); });
    return turns;
}

bool isApartFrom(std::span<const int> cuts, int index)
{
    return std::ranges::all_of(cuts, [&](int cut) { return std::abs(cut - index) >= MIN_CORNER_GAP; });
}

std::vector<int> findCorners(Line line, float minAngle)
{
    std::vector<int> corners;
    for (const int turn : turnsBySharpness(line, 0, CORNER_CHORD, minAngle)) {
        const float angle = turnAt(line, turn, CORNER_CHORD);
        const bool isPeak = angle >= turnAt(line, turn - 1, CORNER_CHORD) &&
                            (angle >= turnAt(line, turn + 1, CORNER_CHORD) || turn == lastIndex(line) - TAIL_MARGIN);
        if (isPeak && isApartFrom(corners, turn))
            corners.push_back(turn);
    }
    std::ranges::sort(corners);
    return corners;
}

/// Hooks are often drawn as a curl with no corner.
void cutRoundHook(Line line, std::vector<int>& cuts)
{
    const int zone = lastIndex(line) - HOOK_ZONE;
    if (!cuts.empty() && cuts.back() >= zone)
        return;
    const int first = cuts.empty() ? zone : std::max(zone, cuts.back() + MIN_CORNER_GAP);
    if (const std::vector<int> turns = turnsBySharpness(line, first, ROUND_CORNER_CHORD, ROUND_CORNER_ANGLE);
        !turns.empty())
        cuts.push_back(turns.front());
}

int farthestFromChord(Line piece)
{
    const auto farthest = std::ranges::max_element(piece, {}, [&](Vec2 point) {
        return SqrDistance(point, NearestPointOnSegment({piece.front(), piece.back()}, point));
    });
    return static_cast<int>(farthest - piece.begin());
}

void cutBends(Line line, std::vector<int>& cuts, const QString& types)
{
    std::vector<int> ends = cuts;
    ends.push_back(lastIndex(line));
    int head = 0;
    for (const int tail : ends) {
        const Line piece = line.subspan(head, tail - head + 1);
        // The middle of ㇋ is a zigzag in most hands, however gently it is drawn.
        const bool isZigzag = types.startsWith(u'㇋') && ends.size() == 3 && tail == ends[1];
        const int farthest = farthestFromChord(piece);
        const bool leavesPieces = farthest >= MIN_CORNER_GAP && lastIndex(piece) - farthest >= MIN_CORNER_GAP;
        if (leavesPieces && (isZigzag || Bend(MakeCenterLine(piece)) > MAX_BEND))
            cuts.push_back(head + farthest);
        head = tail;
    }
    std::ranges::sort(cuts);
}

/// A hand takes two turns that are close together as one. The last cut stays, as it starts the hook.
void mergeCloseCuts(std::vector<int>& cuts)
{
    for (size_t i = 1; i + 1 < cuts.size(); ++i) {
        if (cuts[i] - cuts[i - 1] < MIN_PIECE) {
            cuts[i - 1] = (cuts[i - 1] + cuts[i]) / 2;
            cuts.erase(cuts.begin() + static_cast<std::ptrdiff_t>(i--));
        }
    }
}

} // namespace

std::vector<int> FindCuts(std::span<const Vec2> line, const QString& types)
{
    const bool isPlain = !types.isEmpty() && QStringView(u"㇐㇑㇒㇔㇏㇀").contains(types.front());
    std::vector<int> cuts = findCorners(line, isPlain ? PLAIN_STROKE_CORNER_ANGLE : CORNER_ANGLE);
    if (isPlain && cuts.empty())
        return cuts;
    cutRoundHook(line, cuts);
    cutBends(line, cuts, types);
    mergeCloseCuts(cuts);
    return cuts;
}

} // namespace content
