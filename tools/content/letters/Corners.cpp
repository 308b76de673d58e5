#include "tools/content/letters/Corners.h"

namespace content {
namespace {

/// Points are half a unit apart.
constexpr int steps(float length)
{
    return static_cast<int>(length * 2);
}

constexpr int CORNER_CHORD = steps(4);
constexpr int ROUND_CORNER_CHORD = steps(6);
constexpr int WIDE_CHORD = steps(12);
constexpr int CORNER_ROUNDING = steps(2);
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
constexpr float CURL_ANGLE = 30;
constexpr float MAX_BEND = 55;
constexpr float MIN_WIDE_TURN = 42;
constexpr float MAX_WINDING_ANGLE = 68;

using Line = std::span<const Vec2>;

int lastIndex(Line line)
{
    return static_cast<int>(line.size()) - 1;
}

bool isPlainType(const QString& types)
{
    return !types.isEmpty() && PLAIN_STROKE_TYPES.contains(types.front());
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
    const bool curlsUp = FoldedAngleDifference(Vector2ToAngle(line.back() - line[line.size() - 3]), 90) < 45;
    const int first = cuts.empty() ? zone : std::max(zone, cuts.back() + MIN_CORNER_GAP);
    const std::vector<int> turns =
        turnsBySharpness(line, first, ROUND_CORNER_CHORD, curlsUp ? CURL_ANGLE : ROUND_CORNER_ANGLE);
    if (!turns.empty())
        cuts.push_back(turns.front());
}

int farthestFromChord(Line piece)
{
    const auto farthest = std::ranges::max_element(piece, {}, [&](Vec2 point) {
        return SqrDistance(point, NearestPointOnSegment({piece.front(), piece.back()}, point));
    });
    return static_cast<int>(farthest - piece.begin());
}

/// How much a piece bends, apart from the rounding of the corners at its ends.
float innerBend(Line piece)
{
    const int last = lastIndex(piece) - CORNER_ROUNDING;
    return FoldedAngleDifference(Vector2ToAngle(piece[CORNER_ROUNDING + CORNER_CHORD] - piece[CORNER_ROUNDING]),
                                 Vector2ToAngle(piece[last] - piece[last - CORNER_CHORD]));
}

/// Every cut is a turn that the writer has to make, so a gentle curve stays whole.
void cutBends(Line line, std::vector<int>& cuts)
{
    std::vector<int> ends = cuts;
    ends.push_back(lastIndex(line));
    int head = 0;
    for (const int tail : ends) {
        const Line piece = line.subspan(head, tail - head + 1);
        const int farthest = farthestFromChord(piece);
        const bool leavesPieces = farthest >= MIN_CORNER_GAP && lastIndex(piece) - farthest >= MIN_CORNER_GAP;
        if (leavesPieces && innerBend(piece) > MAX_BEND && turnAt(piece, farthest, WIDE_CHORD) > MIN_WIDE_TURN)
            cuts.push_back(head + farthest);
        head = tail;
    }
    std::ranges::sort(cuts);
}

/// Whether all that follows the first cut only winds downward, as in ⻌. Hands write that as anything from a
/// zigzag to a straight line, and a single wavy segment takes them all.
bool windsDownAfterFirstCut(Line line, std::span<const int> cuts)
{
    for (int i = cuts.front() + CORNER_ROUNDING; i + ROUND_CORNER_CHORD <= lastIndex(line); ++i) {
        if (FoldedAngleDifference(Vector2ToAngle(line[i + ROUND_CORNER_CHORD] - line[i]), -90) > MAX_WINDING_ANGLE)
            return false;
    }
    return true;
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
    const bool isPlain = isPlainType(types);
    std::vector<int> cuts = findCorners(line, isPlain ? PLAIN_STROKE_CORNER_ANGLE : CORNER_ANGLE);
    if (isPlain && cuts.empty())
        return cuts;
    if (types.startsWith(u'㇋') && !cuts.empty() && windsDownAfterFirstCut(line, cuts))
        return {cuts.front()};
    cutRoundHook(line, cuts);
    cutBends(line, cuts);
    mergeCloseCuts(cuts);
    return cuts;
}

std::span<const Vec2> TrimDotFlick(std::span<const Vec2> line, const QString& types)
{
    if (!types.startsWith(u'㇔') || types.contains(u'㇀'))
        return line;
    const auto lowest = static_cast<int>(std::ranges::min_element(line, {}, &Vec2::y) - line.begin());
    const bool hasFlick = lowest >= lastIndex(line) / 3 && turnAt(line, lowest, CORNER_CHORD) > CORNER_ANGLE;
    return hasFlick && lowest < lastIndex(line) ? line.first(lowest + 1) : line;
}

} // namespace content
