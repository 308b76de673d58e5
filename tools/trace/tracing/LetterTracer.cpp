/*
 * Plays strokes through the pen drawer as timed pointer positions and reports which ones the judge
 * took, where it stopped the others and how far the pen came. The letter keeps its state from
 * stroke to stroke, so strokes go in kaku order and a new attempt begins with a restart. Whether a
 * stroke was taken shows in the listener's count of accepted kakus; the explanations are read from
 * the drawer and the letter's gates straight after the stroke. The free functions prepare model
 * lines, lengths and pointer positions for this.
 */
#include "tools/trace/tracing/LetterTracer.h"

#include "engine/Text.h"

#include <limits>

namespace {

constexpr float POSITIONS_PER_SECOND = 60;
constexpr float FRAME_PIXELS = 366;
// A box whose shorter side is below this is scaled evenly by `FitToBox`.
constexpr float THIN_EXTENT = 0.15f;

struct Box {
    explicit Box(std::span<const PenStroke> strokes)
    {
        for (const PenStroke& stroke : strokes) {
            for (const Vec2 point : stroke) {
                Min = {std::min(Min.x, point.x), std::min(Min.y, point.y)};
                Max = {std::max(Max.x, point.x), std::max(Max.y, point.y)};
            }
        }
    }

    Vec2 Center() const { return (Min + Max) / 2; }
    Vec2 Size() const { return Max - Min; }
    bool IsThin() const { return std::min(Size().x, Size().y) < THIN_EXTENT; }
    float LongSide() const { return std::max(Size().x, Size().y); }

    // The box starts inside out, so the first point sets both corners. `Max` is built from `Min`
    // and must stay declared after it.
    Vec2 Min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 Max = -Min;
};

/// The share of a segment's centre line up to a gate; those past the tail give more than 1.
float shareUpToGate(const StrokePathChecker& stroke, int gateIndex)
{
    if (gateIndex < 0)
        return 0;
    const std::span<const Vec2> center = stroke.GetCenterLine();
    const float total = GetTotalLength(center);
    if (total <= 0)
        return 1;
    // Gate 0 belongs to the centre line's second point, so with five points gates 0 to 3 lie on
    // the line and gate 3 gives 1. A later gate adds its straight distance from the tail.
    const auto point = static_cast<size_t>(gateIndex) + 1;
    if (point < center.size())
        return GetTotalLength(center.first(point + 1)) / total;
    return (total + Distance(center.back(), stroke.GetGates()[gateIndex].Center)) / total;
}

Vec2 toPixel(Vec2 position)
{
    return Vec2{std::round(position.x * FRAME_PIXELS), std::round(position.y * FRAME_PIXELS)} / FRAME_PIXELS;
}

} // namespace

std::vector<PenStroke> ModelStrokes(const LetterModel& model, bool withHooks)
{
    // `Corner` is half the model's extent: with 8 across, a point at x = 8 lands at 0.5, the
    // frame's edge.
    const Vec2 toFrame{1 / (2 * std::abs(model.Corner.x)), 1 / (2 * std::abs(model.Corner.y))};
    std::vector<PenStroke> kakus;
    for (const StrokePathEntry& entry : model.StrokeEntries) {
        StrokeShape shape(entry.Name, entry.Template);
        shape.ApplyRotationScaleOffset(entry.Offset, entry.Scale, entry.Rotation);
        shape.ApplyRotationScaleOffset({}, toFrame, 0);
        // A hook is left out only when it continues a kaku; one that opens a kaku stays, so there
        // is still one line for each kaku.
        if (kakus.empty() || !entry.IsConnectedToPrev)
            kakus.emplace_back();
        else if (shape.IsStrokeHane && !withHooks)
            continue;
        // Each segment adds its whole centre line, which `KakuShapes` counts on when it works out
        // joints from the sizes of the templates' lines.
        std::ranges::copy(shape.GetCenterLine(), std::back_inserter(kakus.back()));
    }
    return kakus;
}

std::vector<KakuLength> KakuLengths(const LetterModel& model)
{
    struct Ends {
        Vec2 Head;
        Vec2 Tail;
    };
    std::vector<Ends> kakus;
    for (const StrokePathEntry& entry : model.StrokeEntries) {
        StrokeShape shape(entry.Name, entry.Template);
        shape.ApplyRotationScaleOffset(entry.Offset, entry.Scale, entry.Rotation);
        // These ends stay in model units, without the scaling to the frame. A connected hook
        // leaves the tail where the segment before it ended.
        if (kakus.empty() || !entry.IsConnectedToPrev)
            kakus.push_back({shape.GetHeadPos(), shape.GetTailPos()});
        else if (!shape.IsStrokeHane)
            kakus.back().Tail = shape.GetTailPos();
    }
    const std::vector<PenStroke> lines = ModelStrokes(model);
    std::vector<KakuLength> lengths;
    for (size_t kaku = 0; kaku < kakus.size(); ++kaku)
        lengths.push_back({ChordLength(lines[kaku]), Distance(kakus[kaku].Head, kakus[kaku].Tail)});
    return lengths;
}

std::vector<PenStroke> FitToBox(std::vector<PenStroke> strokes, std::span<const PenStroke> model)
{
    const Box from(strokes);
    const Box to(model);
    // A long side of 0, as of a single dot, keeps its scale and is just moved.
    const float even = from.LongSide() > 0 ? to.LongSide() / from.LongSide() : 1;
    // Scaling a flat line per axis would blow up or squash its slight slope: 0.6 by 0.02 onto 0.8
    // by 0.01 would halve its height, while the even scale is 1.33 both ways. The test also keeps
    // zero sides out of the division.
    const Vec2 scale = from.IsThin() || to.IsThin() ? Vec2{even, even}
                                                    : Vec2{to.Size().x / from.Size().x, to.Size().y / from.Size().y};
    for (PenStroke& stroke : strokes) {
        for (Vec2& point : stroke)
            point = to.Center() + ScalePerAxis(point - from.Center(), scale);
    }
    return strokes;
}

QString TestName(std::optional<PenRefusal::Test> test)
{
    using enum PenRefusal::Test;
    if (!test)
        return u"none"_s;
    switch (*test) {
    case StartZone: return u"start zone"_s;
    case Corridor: return u"corridor"_s;
    case HookTurn: return u"hook turn"_s;
    case GoalZone: return u"goal zone"_s;
    case RanTooLong: return u"ran too long"_s;
    }
    return {};
}

std::vector<Vec2> PointerPositions(const PenStroke& points, float speed)
{
    // Needs at least one point, and a speed above 0, or the inner loop never gets ahead.
    const PenStroke stroke = SmoothThrough(points);
    const float stride = speed / POSITIONS_PER_SECOND;
    std::vector<Vec2> positions{toPixel(stroke.front())};
    // The distance to the next position carries over from piece to piece, so corners don't disturb
    // the spacing. At speed 1.5 the stride is 0.025: a piece of 0.04 gives one position and leaves
    // 0.01 to go in the next.
    float ahead = stride;
    for (size_t i = 1; i < stroke.size(); ++i) {
        const float length = Distance(stroke[i - 1], stroke[i]);
        while (ahead < length) {
            positions.push_back(toPixel(Lerp(stroke[i - 1], stroke[i], ahead / length)));
            ahead += stride;
        }
        ahead -= length;
    }
    // The tail is added however short the last step is, so the pointer gets to the stroke's end.
    positions.push_back(toPixel(stroke.back()));
    return positions;
}

LetterTracer::LetterTracer(const LetterModel& model, const TraceOptions& options)
    : options(options), modelStrokes(ModelStrokes(model)), kakuLengths(KakuLengths(model)),
      letter({}, options.FrameWidth)
{
    letter.SetLetter(model);
    // Creates the drawer, which `Write` uses without checking for one.
    Restart();
}

void LetterTracer::Restart(Difficulty level, float newSpeed)
{
    // Kept so that `Restart()` without arguments repeats the latest level and speed, not those of
    // the constructor.
    options.Level = level;
    options.Speed = newSpeed;
    letter.ResetAll();
    letter.RealignTo({});
    drawer.emplace(letter, PenListeners{accepted, hints, bonuses, writing}, PenSettings{.Level = level});
}

bool LetterTracer::Write(const PenStroke& stroke)
{
    // The count runs on over restarts, so only its growth during this stroke tells anything. It is
    // compared after the pen has been lifted.
    const int before = accepted.Count;
    for (const Vec2 position : PointerPositions(stroke, options.Speed))
        drawer->HandlePointer(position * letter.GetFrameWidth(), true);
    drawer->HandlePointer({}, false);
    return accepted.Count > before;
}

std::vector<int> LetterTracer::WriteLetter(std::span<const PenStroke> strokes)
{
    std::vector<int> missed;
    for (const StrokeRefusal& refusal : ExplainLetter(strokes))
        missed.push_back(refusal.KakuNo);
    return missed;
}

std::vector<StrokeRefusal> LetterTracer::ExplainLetter(std::span<const PenStroke> strokes)
{
    std::vector<StrokeRefusal> refused;
    // Kakus are numbered from the first stroke given, so this expects a blank frame, and no more
    // strokes than the model has kakus.
    for (int kaku = 0; kaku < std::ssize(strokes); ++kaku) {
        if (!Write(strokes[kaku])) {
            // Explained before the model's stroke goes through the same drawer. That stroke then
            // fills the gap, so that the next one is judged against its own kaku; its own result
            // is not looked at.
            refused.push_back(explainRefusal(kaku + 1));
            Write(modelStrokes[kaku]);
        }
    }
    return refused;
}

std::vector<bool> LetterTracer::RefusesAltered(std::span<const PenStroke> strokes, size_t kaku,
                                               const StrokeAlteration& alteration)
{
    std::vector<bool> refused;
    for (const PenStroke& wrong : alteration.Apply(strokes, kaku)) {
        // Each form needs its own restart, since the one before may have been taken and have
        // filled the kaku. `kaku` counts from 0 and may not exceed the number of strokes.
        Restart();
        WriteLetter(strokes.first(kaku));
        refused.push_back(!Write(wrong));
    }
    return refused;
}

std::vector<AlteredVerdict> LetterTracer::ExplainAltered(std::span<const PenStroke> strokes, size_t kaku,
                                                         const StrokeAlteration& alteration)
{
    std::vector<AlteredVerdict> verdicts;
    for (const PenStroke& wrong : alteration.Apply(strokes, kaku)) {
        Restart();
        WriteLetter(strokes.first(kaku));
        // The verdict is filled in at once, because the next round's restart resets the letter
        // that it is read from.
        AlteredVerdict& verdict = verdicts.emplace_back();
        verdict.IsRefused = !Write(wrong);
        if (verdict.IsRefused)
            verdict.Refusal = explainRefusal(static_cast<int>(kaku) + 1);
        else
            verdict.Reach = explainReach(kaku);
    }
    return verdicts;
}

StrokeReach LetterTracer::explainReach(size_t kaku) const
{
    StrokeReach reach;
    const std::span<const StrokePathChecker> strokes = letter.GetStrokes();
    int segment = 0;
    for (const StrokePathChecker& stroke : strokes) {
        if (stroke.KakuIndex != static_cast<int>(kaku))
            continue;
        ++segment;
        reach.NumSegments = segment;
        const std::span<const PathGate> gates = stroke.GetGates();
        int furthest = static_cast<int>(gates.size()) - 1;
        while (furthest >= 0 && !gates[furthest].HasPassed)
            --furthest;
        // Hooks and segments with no gate passed count towards `NumSegments` but leave the rest
        // alone. Later segments overwrite earlier ones, so the last one entered remains.
        if (stroke.IsStrokeHane || furthest < 0)
            continue;
        reach.Segment = segment;
        reach.Covered = shareUpToGate(stroke, furthest);
        reach.Needed = shareUpToGate(stroke, stroke.GetFirstGoalGate());
        // The gates move about the first one as the segment stretches.
        const PathGate& tail = gates[stroke.GetNumPathCenter() - 2];
        const Vec2 along = tail.Center - gates.front().Center;
        const float lengthSquared = Dot(along, along);
        // Takes the part of the tail's shift that runs along the segment: a shift of 1 along a
        // length of 4 gives 1 + 4 / 16 = 1.25, and a sideways one changes nothing.
        reach.Stretch = lengthSquared > 0 ? 1 + Dot(tail.DynamicOffset, along) / lengthSquared : 1;
    }
    return reach;
}

StrokeRefusal LetterTracer::explainRefusal(int kakuNo) const
{
    StrokeRefusal explained{kakuNo};
    const std::optional<PenRefusal>& refusal = drawer->GetLastRefusal();
    // Without a verdict, just the kaku's number is set and the rest keeps its defaults.
    if (!refusal)
        return explained;
    const std::span<const StrokePathChecker> strokes = letter.GetStrokes();
    const StrokePathChecker& stroke = strokes[refusal->StrokeIndex];
    const auto first = std::ranges::find(strokes, stroke.KakuIndex, &StrokePathChecker::KakuIndex);
    explained.Failed = refusal->Failed;
    // The refusal's index counts segments through the whole letter: if the kaku's first is at 3,
    // index 4 is its segment 2. This needs a kaku's segments to lie side by side.
    explained.Segment = refusal->StrokeIndex - static_cast<int>(first - strokes.begin()) + 1;
    explained.NumSegments =
        static_cast<int>(std::ranges::count(strokes, stroke.KakuIndex, &StrokePathChecker::KakuIndex));
    // Turns an index from 0 into a number from 1, so -1, no gate passed, becomes 0.
    explained.Gate = refusal->LastPassedGate + 1;
    explained.NumGates = stroke.GetNumPathCenter() - 1;
    explained.GoalGate = stroke.GetFirstGoalGate() + 1;
    explained.Covered = shareUpToGate(stroke, refusal->LastPassedGate);
    explained.Needed = stroke.IsStrokeHane ? 0 : shareUpToGate(stroke, stroke.GetFirstGoalGate());
    return explained;
}
