#include "tests/handwriting/writers/SyntheticHand.h"

#include "tools/trace/tracing/LetterTracer.h"

#include <cmath>
#include <numbers>

namespace {

/// The upper quartile of a standard normal distribution.
constexpr float UPPER_QUARTILE_Z = 0.6745f;

// Measured with `tessaro-trace --shapes` on 230 letters (1,916 kakus, 48 kanji) of one learner, fitted to today's
// models (the box 8,720 units wide, centre lines 1.5 KanjiVG units apart): every written kaku against the model's
// line, hook included. Kinds are split by a free or a touching tail where both have 30 strokes or more. The tails
// between the quartiles and the extremes are left to a normal distribution: what lies out there is mostly a few
// components that the learner writes its own way every time (the first dots of 礻 and 言, turned some 45° clockwise),
// which a hand that strays at random would carry into every letter. The learner's horizontals slope less than the
// font's and its dots are long; these hands do the same. Each row: the kind, a free tail, the strokes measured, then
// their length, angle, head x, head y and bow, each as the least, the three quartiles and the most.
// A bent kaku with a corner to speak of is drawn by its parts (below) and takes only its head's offset from here; one
// without is turned as a whole about its head by the turn of its first part, from the head to the last joint.
constexpr std::array<StrokeSpread, 2 * NUM_KAKU_KINDS> SPREADS{{
    {KakuKind::Horizontal,
     true,
     373,
     {0.595f, 0.877f, 0.971f, 1.051f, 1.631f},
     {-12.3f, -4.7f, -3.2f, -1.1f, 10.7f},
     {-0.167f, -0.003f, 0.010f, 0.048f, 0.157f},
     {-0.169f, -0.008f, 0.012f, 0.039f, 0.119f},
     {-0.082f, -0.006f, 0.004f, 0.016f, 0.068f}},
    {KakuKind::Horizontal,
     false,
     156,
     {0.631f, 0.881f, 0.968f, 1.092f, 1.663f},
     {-9.4f, -5.1f, -3.2f, -0.9f, 6.5f},
     {-0.132f, -0.022f, 0.009f, 0.035f, 0.124f},
     {-0.125f, -0.040f, -0.019f, 0.011f, 0.105f},
     {-0.027f, -0.004f, 0.007f, 0.024f, 0.068f}},
    {KakuKind::Vertical,
     true,
     134,
     {0.782f, 0.985f, 1.041f, 1.103f, 1.311f},
     {-26.2f, -1.5f, 1.0f, 2.9f, 19.2f},
     {-0.159f, -0.024f, 0.002f, 0.029f, 0.087f},
     {-0.060f, -0.003f, 0.000f, 0.037f, 0.143f},
     {-0.154f, -0.031f, -0.013f, 0.004f, 0.241f}},
    {KakuKind::Vertical,
     false,
     234,
     {0.524f, 0.876f, 1.014f, 1.153f, 2.234f},
     {-23.3f, -8.6f, -4.2f, 0.2f, 11.3f},
     {-0.080f, -0.006f, 0.019f, 0.050f, 0.159f},
     {-0.143f, -0.011f, 0.000f, 0.022f, 0.110f},
     {-0.094f, -0.032f, -0.007f, 0.015f, 0.080f}},
    {KakuKind::LeftSweep,
     true,
     258,
     {0.561f, 0.891f, 0.998f, 1.107f, 1.512f},
     {-25.0f, -4.3f, 2.1f, 7.2f, 29.3f},
     {-0.166f, -0.018f, 0.019f, 0.047f, 0.136f},
     {-0.156f, -0.029f, 0.000f, 0.026f, 0.197f},
     {-0.131f, -0.046f, -0.008f, 0.017f, 0.116f}},
    {KakuKind::LeftSweep,
     false,
     71,
     {0.712f, 0.954f, 1.094f, 1.245f, 2.288f},
     {-49.6f, -11.9f, -3.8f, 2.8f, 42.6f},
     {-0.050f, 0.016f, 0.046f, 0.061f, 0.210f},
     {-0.133f, -0.038f, 0.000f, 0.042f, 0.114f},
     {-0.100f, -0.045f, -0.026f, 0.003f, 0.082f}},
    {KakuKind::RightSweep,
     true,
     116,
     {0.657f, 0.860f, 0.940f, 0.998f, 1.427f},
     {-16.7f, -3.2f, 1.2f, 8.0f, 16.6f},
     {-0.090f, -0.021f, 0.009f, 0.041f, 0.129f},
     {-0.118f, -0.045f, -0.007f, 0.022f, 0.111f},
     {-0.125f, -0.047f, -0.021f, 0.012f, 0.093f}},
    {KakuKind::RightSweep,
     false,
     116, // too few with this tail: the whole kind
     {0.657f, 0.860f, 0.940f, 0.998f, 1.427f},
     {-16.7f, -3.2f, 1.2f, 8.0f, 16.6f},
     {-0.090f, -0.021f, 0.009f, 0.041f, 0.129f},
     {-0.118f, -0.045f, -0.007f, 0.022f, 0.111f},
     {-0.125f, -0.047f, -0.021f, 0.012f, 0.093f}},
    {KakuKind::Rise,
     true,
     50,
     {0.605f, 1.001f, 1.111f, 1.234f, 1.489f},
     {-27.1f, -12.4f, -8.2f, -3.9f, 13.1f},
     {-0.014f, 0.003f, 0.026f, 0.038f, 0.081f},
     {-0.177f, -0.067f, -0.030f, 0.000f, 0.088f},
     {-0.013f, 0.039f, 0.058f, 0.091f, 0.155f}},
    {KakuKind::Rise,
     false,
     60, // too few with this tail: the whole kind
     {0.605f, 1.004f, 1.117f, 1.255f, 1.489f},
     {-27.1f, -12.0f, -8.1f, -4.0f, 13.1f},
     {-0.014f, 0.000f, 0.014f, 0.034f, 0.081f},
     {-0.177f, -0.065f, -0.030f, 0.000f, 0.088f},
     {-0.013f, 0.038f, 0.054f, 0.083f, 0.155f}},
    {KakuKind::Dot,
     true,
     192,
     {0.569f, 0.968f, 1.241f, 1.571f, 2.488f},
     {-61.9f, -15.1f, -2.6f, 4.7f, 39.2f},
     {-0.092f, -0.017f, 0.012f, 0.050f, 0.232f},
     {-0.119f, -0.047f, -0.010f, 0.018f, 0.192f},
     {-0.118f, -0.062f, -0.038f, -0.013f, 0.092f}},
    {KakuKind::Dot,
     false,
     207, // too few with this tail: the whole kind
     {0.569f, 1.012f, 1.254f, 1.562f, 2.488f},
     {-61.9f, -15.2f, -2.6f, 4.9f, 39.2f},
     {-0.099f, -0.019f, 0.010f, 0.048f, 0.232f},
     {-0.119f, -0.044f, -0.008f, 0.020f, 0.192f},
     {-0.118f, -0.063f, -0.039f, -0.012f, 0.092f}},
    {KakuKind::Bent,
     true,
     176,
     {0.716f, 0.907f, 1.013f, 1.150f, 1.560f},
     {-34.5f, -12.0f, -5.8f, 1.4f, 18.5f},
     {-0.175f, -0.016f, 0.009f, 0.043f, 0.127f},
     {-0.055f, -0.001f, 0.024f, 0.048f, 0.186f},
     {-0.462f, -0.062f, 0.002f, 0.099f, 0.407f}},
    {KakuKind::Bent,
     false,
     131,
     {0.554f, 0.966f, 1.080f, 1.178f, 1.799f},
     {-20.1f, -8.4f, -4.4f, -1.3f, 14.0f},
     {-0.181f, -0.011f, 0.015f, 0.045f, 0.135f},
     {-0.165f, -0.005f, 0.023f, 0.046f, 0.108f},
     {-0.560f, -0.092f, -0.022f, 0.039f, 0.300f}},
}};

// Measured with `tessaro-trace --shapes` (its `corner`) on the same learner's kakus of several segments whose legs
// either side of the last corner turn by 20° or more: 290 of its 307 bent kakus. The corner is where the line turns
// most, on the model as on the written stroke, so the parts' lengths and turns are the hand's own, wherever it put
// the corner. A clockwise corner (㇕, as in 口 and 日) opens: its first part turns clockwise and its last segment
// counterclockwise, by 10.4° between them (the median; 7.6° with a free tail, 12.6° with a touching one); a
// counterclockwise one (㇗, ㇙, as in 山 and 区) opens too, the other way about, by 4.7°. The turns of the two parts
// go together where the tail is free (0.73 of the normal scores), hardly otherwise. Each row: the corner's way, a
// free tail, the kakus measured, then the length and turn of the first part and of the last segment, and the bow of
// each, each as the 5th percentile, the three quartiles and the 95th, which bound it, as the tails beyond are a few
// components that the learner writes its own way. Then the correlations of the normal scores of the four lengths
// and turns, and of the two bows.
constexpr std::array<CornerSpread, 4> CORNER_SPREADS{{
    {true,
     true,
     106,
     {0.719f, 0.878f, 0.994f, 1.176f, 1.567f},
     {-21.8f, -10.0f, -6.3f, -0.7f, 22.0f},
     {0.574f, 0.793f, 0.888f, 0.991f, 1.201f},
     {-13.9f, -4.2f, 4.1f, 13.4f, 22.1f},
     {-0.104f, -0.011f, 0.011f, 0.036f, 0.160f},
     {-0.055f, -0.024f, -0.004f, 0.031f, 0.083f},
     {{{1.00f, -0.06f, 0.17f, -0.31f},
       {-0.06f, 1.00f, -0.10f, 0.75f},
       {0.17f, -0.10f, 1.00f, -0.01f},
       {-0.31f, 0.75f, -0.01f, 1.00f}}},
     0.21f},
    {true,
     false,
     107,
     {0.677f, 0.795f, 0.905f, 0.992f, 1.352f},
     {-8.9f, -5.8f, -4.1f, -2.0f, 0.8f},
     {0.801f, 0.972f, 1.087f, 1.251f, 1.459f},
     {-3.1f, 5.4f, 9.0f, 12.0f, 18.1f},
     {-0.035f, -0.014f, -0.001f, 0.013f, 0.030f},
     {-0.128f, -0.041f, -0.020f, 0.001f, 0.048f},
     {{{1.00f, -0.08f, 0.26f, -0.36f},
       {-0.08f, 1.00f, 0.02f, 0.06f},
       {0.26f, 0.02f, 1.00f, 0.11f},
       {-0.36f, 0.06f, 0.11f, 1.00f}}},
     -0.01f},
    {false,
     true,
     53,
     {0.767f, 0.877f, 0.937f, 1.051f, 1.509f},
     {-8.5f, -3.3f, -0.1f, 4.4f, 13.3f},
     {0.768f, 0.850f, 0.973f, 1.107f, 1.831f},
     {-26.5f, -8.3f, -3.4f, -0.2f, 2.7f},
     {-0.057f, -0.012f, 0.028f, 0.052f, 0.073f},
     {-0.112f, -0.093f, -0.054f, 0.009f, 0.062f},
     {{{1.00f, -0.25f, 0.05f, 0.48f},
       {-0.25f, 1.00f, -0.17f, 0.00f},
       {0.05f, -0.17f, 1.00f, 0.11f},
       {0.48f, 0.00f, 0.11f, 1.00f}}},
     -0.48f},
    {false,
     false,
     77, // too few with this tail: both
     {0.649f, 0.885f, 0.971f, 1.158f, 1.461f},
     {-8.9f, -3.2f, 0.8f, 4.5f, 13.2f},
     {0.772f, 0.867f, 0.993f, 1.160f, 1.761f},
     {-22.2f, -7.3f, -3.1f, 0.2f, 5.3f},
     {-0.054f, 0.002f, 0.038f, 0.063f, 0.098f},
     {-0.112f, -0.074f, -0.032f, 0.007f, 0.061f},
     {{{1.00f, -0.31f, 0.18f, 0.11f},
       {-0.31f, 1.00f, -0.25f, 0.11f},
       {0.18f, -0.25f, 1.00f, -0.01f},
       {0.11f, 0.11f, -0.01f, 1.00f}}},
     -0.20f},
}};

// The learner draws a kaku whose length the judge takes from an earlier one (its length reference, as the lines of 三
// or the verticals of 冊) related to that one: the correlation of their lengths over the model's, each on a log scale
// from its kind's median, is 0.39 over 167 such kakus of letters fitted to the box. Other kakus of a letter hardly
// correlate once the letter is fitted (0.01 over 5,876 pairs; 0.19 as written into the frame, where the fit has not
// taken out the letter's size), so a hand draws every other kaku's length apart.
constexpr float TWIN_CORRELATION = 0.39f;
} // namespace

float Quartiles::At(float z) const
{
    const float spread = (z < 0 ? Median - Lower : Upper - Median) / UPPER_QUARTILE_Z;
    return std::clamp(Median + z * spread, Least, Most);
}

/// Box and Muller's: one standard normal number from two uniform ones.
float SyntheticHand::normal()
{
    const float radius = std::sqrt(-2 * std::log(1 - chance.Range(0.0f, 1.0f)));
    return radius * std::cos(2 * std::numbers::pi_v<float> * chance.Range(0.0f, 1.0f));
}

float TwinCorrelation()
{
    return TWIN_CORRELATION;
}

const StrokeSpread& SpreadOf(KakuKind kind, bool isTailFree)
{
    return *std::ranges::find_if(
        SPREADS, [&](const StrokeSpread& spread) { return spread.Kind == kind && spread.IsTailFree == isTailFree; });
}

const CornerSpread& CornerSpreadOf(bool isClockwise, bool isTailFree)
{
    return *std::ranges::find_if(CORNER_SPREADS, [&](const CornerSpread& spread) {
        return spread.IsClockwise == isClockwise && spread.IsTailFree == isTailFree;
    });
}

/// Normal numbers with the spread's correlations, by its Cholesky factor, then each on its own quartiles.
CornerDrawing SyntheticHand::drawCorner(const CornerSpread& spread)
{
    const auto& c = spread.Correlation;
    std::array<std::array<float, 4>, 4> lower{};
    for (size_t i = 0; i < 4; ++i) {
        for (size_t j = 0; j <= i; ++j) {
            float sum = c[i][j];
            for (size_t k = 0; k < j; ++k)
                sum -= lower[i][k] * lower[j][k];
            lower[i][j] = i == j ? std::sqrt(std::max(sum, 1e-6f)) : sum / lower[j][j];
        }
    }
    std::array<float, 4> independent{};
    for (float& z : independent)
        z = normal();
    std::array<float, 4> z{};
    for (size_t i = 0; i < 4; ++i) {
        for (size_t k = 0; k <= i; ++k)
            z[i] += lower[i][k] * independent[k];
    }
    const float firstBowZ = normal();
    const float rho = spread.BowCorrelation;
    const float lastBowZ = rho * firstBowZ + std::sqrt(1 - rho * rho) * normal();
    return {spread.FirstChord.At(z[0]), spread.FirstAngle.At(z[1]),    spread.LastChord.At(z[2]),
            spread.LastAngle.At(z[3]),  spread.FirstBow.At(firstBowZ), spread.LastBow.At(lastBowZ)};
}

std::vector<PenStroke> SyntheticHand::Write(const LetterModel& model)
{
    const std::vector<PenStroke> lines = ModelStrokes(model);
    const std::vector<KakuShape> shapes = KakuShapes(model);
    std::vector<PenStroke> letter;
    // The normal score of each kaku's length, for a later one that takes its length from it; nothing for a corner.
    std::vector<std::optional<float>> chordScores(lines.size());
    for (size_t kaku = 0; kaku < lines.size(); ++kaku) {
        const StrokeSpread& spread = SpreadOf(shapes[kaku].Kind, shapes[kaku].IsTailFree);
        // A kaku with a corner to speak of is drawn as the learner draws its two parts, each on its own.
        if (const std::optional<CornerDeviation> corner = MeasureCorner(lines[kaku], lines[kaku], shapes[kaku])) {
            const Vec2 headOffset{draw(spread.HeadX), draw(spread.HeadY)};
            const CornerDrawing drawing = drawCorner(CornerSpreadOf(corner->Turn < 0, shapes[kaku].IsTailFree));
            letter.push_back(DrawCorner(lines[kaku], corner->Corner, corner->End, headOffset, drawing));
            continue;
        }
        StrokeDeviation deviation;
        const std::optional<size_t> twin = shapes[kaku].Twin;
        const std::optional<float> twinScore = twin ? chordScores[*twin] : std::nullopt;
        float chordScore = normal();
        if (twinScore) {
            chordScore =
                TWIN_CORRELATION * *twinScore + std::sqrt(1 - TWIN_CORRELATION * TWIN_CORRELATION) * chordScore;
        }
        chordScores[kaku] = chordScore;
        deviation.ChordRatio = spread.Chord.At(chordScore);
        deviation.Angle = draw(spread.Angle);
        deviation.HeadOffset = {draw(spread.HeadX), draw(spread.HeadY)};
        deviation.Bow = draw(spread.Bow);
        letter.push_back(Deviate(lines[kaku], deviation));
    }
    return letter;
}

PenStroke SyntheticHand::Deviate(const PenStroke& model, const StrokeDeviation& deviation)
{
    const Vec2 head = model.front();
    const Vec2 chord = model.back() - head;
    const Vec2 left = chord.Perpendicular();
    const float length = GetTotalLength(model);
    PenStroke stroke;
    float along = 0;
    for (size_t i = 0; i < model.size(); ++i) {
        along += i > 0 ? Distance(model[i - 1], model[i]) : 0;
        const float share = length > 0 ? along / length : 0;
        const Vec2 bowed = model[i] + left * (deviation.Bow * std::sin(std::numbers::pi_v<float> * share));
        stroke.push_back(head + deviation.HeadOffset +
                         RotateVector2((bowed - head) * deviation.ChordRatio, deviation.Angle));
    }
    return stroke;
}

namespace {

/// The points of `model` from `first` to `last` bowed to the left of their line by `bow` of its length, as `Deviate`
/// bows a whole stroke, then stretched by `chord` and turned by `degrees` about the first, which goes to `to`.
void drawPart(const PenStroke& model, size_t first, size_t last, float bow, float chord, float degrees, Vec2 to,
              PenStroke& stroke)
{
    const Vec2 from = model[first];
    const Vec2 left = (model[last] - from).Perpendicular();
    const std::span<const Vec2> part(model.begin() + static_cast<std::ptrdiff_t>(first),
                                     model.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    const float length = GetTotalLength(part);
    float along = 0;
    for (size_t i = first; i <= last; ++i) {
        along += i > first ? Distance(model[i - 1], model[i]) : 0;
        const float share = length > 0 ? along / length : 0;
        const Vec2 bowed = model[i] + left * (bow * std::sin(std::numbers::pi_v<float> * share));
        if (i > first || stroke.empty())
            stroke.push_back(to + RotateVector2((bowed - from) * chord, degrees));
    }
}

} // namespace

PenStroke SyntheticHand::DrawCorner(const PenStroke& model, size_t joint, size_t lastEnd, Vec2 headOffset,
                                    const CornerDrawing& corner)
{
    PenStroke stroke;
    drawPart(model, 0, joint, corner.FirstBow, corner.FirstChord, corner.FirstAngle, model.front() + headOffset,
             stroke);
    drawPart(model, joint, lastEnd, corner.LastBow, corner.LastChord, corner.LastAngle, stroke.back(), stroke);
    // A hook goes on from the last segment's end, turned with it.
    const Vec2 end = stroke.back();
    for (size_t i = lastEnd + 1; i < model.size(); ++i)
        stroke.push_back(end + RotateVector2(model[i] - model[lastEnd], corner.LastAngle));
    return stroke;
}
