/*
 * Bends the model line the way an unsteady hand would. A point passes through the errors of the
 * letter, then of its chunk, then of its kaku, and is last pushed sideways by a wobble. Each layer
 * is drawn when first needed and then kept, so successive points form one smooth line and the
 * parts of a letter stay together. All errors shrink with accuracy; at accuracy 1 only the base
 * scale is left.
 */
#include "play/opponent/writing/DrawingErrors.h"

#include "core/kanji/KanjiKakuManager.h"
#include "handwriting/model/PlaneGeometry.h"
#include "play/opponent/Percent.h"

#include <numbers>

namespace {

/// Scales every error but the turn.
constexpr float BASE_POSITIONAL_ERROR = 1;

// Shifts are in thousandths of the frame's width, turns in tenths of a degree, the rest in percent.
constexpr int MAX_GROUP_POS_ERROR = 60;
constexpr int MAX_GROUP_SCALE_ERROR = 10;
constexpr int MIN_KAKU_POS_ERROR = 15;
constexpr int MAX_KAKU_POS_ERROR = 25;
constexpr int MAX_KAKU_ROT_ERROR = 150;
constexpr int MIN_KAKU_SCALE_ERROR = -20;
constexpr int MAX_KAKU_SCALE_ERROR = 25;
constexpr int MAX_KAKU_WOBBLE_ERROR = 12;

float drawWhole(int min, int max)
{
    return std::trunc(Random::Instance().Range(static_cast<float>(min), static_cast<float>(max)));
}

float drawEitherWay(int limit)
{
    // The upper bound is one higher because the draw is cut towards zero: for a limit of 10, a
    // draw of 10.7 becomes 10.
    return drawWhole(-limit, limit + 1);
}

} // namespace

Vec2 DrawingErrors::Distort(float relativePos, float accuracy)
{
    const KanjiKakuManager& chunks = KanjiKakuManager::Instance();
    // Counts only for layers drawn in this call. A later change of accuracy, such as a boost,
    // leaves the layers already kept as they are.
    const float sloppiness = 1 - accuracy;
    const int kakuIndex = letter.GetCurrentKakuIndex();
    const int chunkNo = chunks.GetChunkNo(letter.GetLetter(), kakuIndex + 1);
    if (!letterError)
        letterError = drawGroupError(letter.GetAllKakus(), baseScale, sloppiness);
    if (!chunkErrors.contains(chunkNo)) {
        const QList<int> kakus = chunks.GetKakusInChunk(letter.GetLetter(), chunkNo);
        // The size is 1 here because the base scale must be applied just once, by the letter's
        // layer.
        chunkErrors[chunkNo] = drawGroupError(KakuGroup(kakus.begin(), kakus.end()), 1, sloppiness);
    }
    if (!kakuErrors.contains(kakuIndex))
        kakuErrors[kakuIndex] = drawKakuError(sloppiness);

    const KakuError& kaku = kakuErrors[kakuIndex];
    const Vec2 ideal = letter.GetCurrentStrokeCenterPos(relativePos);
    const Vec2 normal = letter.GetCurrentStrokeCenterDir(relativePos).Perpendicular();
    // The straight distance from head to tail, so the wobble keeps its proportion: a share of 0.05
    // on 2000 units moves the point by 100.
    const float length = Distance(letter.GetCurrentStrokeCenterPos(0), letter.GetCurrentStrokeCenterPos(1));
    return kaku.Apply(chunkErrors[chunkNo].Apply(letterError->Apply(ideal))) +
           normal * (length * kaku.Wobble(relativePos));
}

DrawingErrors::GroupError DrawingErrors::drawGroupError(const KakuGroup& kakus, float size, float sloppiness) const
{
    const float amount = BASE_POSITIONAL_ERROR * sloppiness;
    // With a frame 10000 wide, a draw of 30 and a sloppiness of 0.4, the shift is 30 * 10000 /
    // 1000 * 0.4 = 120.
    const auto shift = [&] { return drawEitherWay(MAX_GROUP_POS_ERROR) * letter.GetFrameWidth() / 1000 * amount; };
    // The draw is a float, so the division keeps its fraction: a draw of -5 at sloppiness 0.4
    // gives 1 - 0.05 * 0.4 = 0.98, times the size.
    const auto scale = [&] { return (1 + drawEitherWay(MAX_GROUP_SCALE_ERROR) / 100 * amount) * size; };
    // Groups are scaled about their own centre of gravity so that scaling alone does not move
    // them. Where none can be had, the middle of the frame serves.
    return {{shift(), shift()}, {scale(), scale()}, letter.GetKakuGroupCogPos(kakus).value_or(letter.GetCenterPos())};
}

DrawingErrors::KakuError DrawingErrors::drawKakuError(float sloppiness) const
{
    const float amount = BASE_POSITIONAL_ERROR * sloppiness;
    const auto shift = [&] {
        return drawWhole(MIN_KAKU_POS_ERROR, MAX_KAKU_POS_ERROR) * letter.GetFrameWidth() / 1000 * amount;
    };
    const auto stretch = [&] { return 1 + drawWhole(MIN_KAKU_SCALE_ERROR, MAX_KAKU_SCALE_ERROR + 1) / 100 * amount; };
    const auto wobble = [&] { return drawEitherWay(MAX_KAKU_WOBBLE_ERROR) / 100 * amount; };
    const auto pivot = [&](StrokeEnd end) {
        return letter.GetRefPosFromKaku(letter.GetCurrentKakuIndex(), end, false) * sloppiness;
    };
    // The turn is drawn in tenths of a degree: a draw of 100 at sloppiness 0.4 gives 4 degrees.
    return {.Shift = {shift(), shift()},
            .Theta = drawEitherWay(MAX_KAKU_ROT_ERROR) / 10 * sloppiness,
            .HeadPos = pivot(StrokeEnd::Head),
            .TailPos = pivot(StrokeEnd::Tail),
            .HeadOriginScale = stretch(),
            .TailOriginScale = stretch(),
            .SinAmplitude = wobble(),
            // A cosine is not zero at the ends, and would tear a kaku apart at its corners.
            .CosAmplitude = letter.IsNextStrokeConnected() ? 0 : wobble(),
            .CosPeriod = DrawPercent(50, 120),
            .CosPhase = DrawPercent(0, 314)};
}

Vec2 DrawingErrors::GroupError::Apply(Vec2 point) const
{
    return Cog + ScalePerAxis(point - Cog, Scale) + Shift;
}

Vec2 DrawingErrors::KakuError::Apply(Vec2 point) const
{
    // The two stretches multiply: 1.1 about the tail and 0.9 about the head give 0.99 overall. The
    // shift is added last, so it is neither turned nor stretched.
    const Vec2 stretched = TailPos + (point - TailPos) * TailOriginScale;
    return Shift + HeadPos + RotateVector2((stretched - HeadPos) * HeadOriginScale, Theta);
}

float DrawingErrors::KakuError::Wobble(float relativePos) const
{
    const float angle = std::numbers::pi_v<float> * relativePos;
    // The sine is zero at 0 and at 1 and fullest halfway, so it bows the segment without moving
    // its ends. The cosine can move the ends, by an amount that its phase and period decide.
    return SinAmplitude * std::sin(angle) + CosAmplitude * std::cos(CosPhase + CosPeriod * angle);
}
