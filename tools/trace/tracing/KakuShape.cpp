#include "tools/trace/tracing/KakuShape.h"

#include "engine/Text.h"
#include "handwriting/model/StrokeShape.h"
#include "tools/trace/tracing/LetterTracer.h"

#include <cmath>

namespace {

/// As near as the judge takes an end to touch another stroke, in frame widths.
constexpr float TOUCH_DISTANCE = 0.041f;
/// Shorter lines have no direction to speak of, in frame widths.
constexpr float MIN_CHORD = 1e-4f;

KakuKind kindOf(const StrokeClasses& classes)
{
    if (classes.IsStrokeTen)
        return KakuKind::Dot;
    if (classes.IsStrokeYoko)
        return KakuKind::Horizontal;
    if (classes.IsStrokeTate)
        return KakuKind::Vertical;
    if (classes.IsStrokeNanameLeft)
        return KakuKind::LeftSweep;
    if (classes.IsStrokeNanameRightUp)
        return KakuKind::Rise;
    if (classes.IsStrokeNanameRight)
        return KakuKind::RightSweep;
    return KakuKind::Bent;
}

float distanceToLine(Vec2 point, const PenStroke& line)
{
    return line.size() == 1 ? Distance(point, line.front())
                            : Distance(point, NearestPointOnPolyline(line, point).Position);
}

} // namespace

QString KindName(KakuKind kind)
{
    switch (kind) {
    case KakuKind::Horizontal: return u"horizontal"_s;
    case KakuKind::Vertical: return u"vertical"_s;
    case KakuKind::LeftSweep: return u"left sweep"_s;
    case KakuKind::RightSweep: return u"right sweep"_s;
    case KakuKind::Rise: return u"rise"_s;
    case KakuKind::Dot: return u"dot"_s;
    case KakuKind::Bent: return u"bent"_s;
    }
    return {};
}

std::vector<KakuShape> KakuShapes(const LetterModel& model)
{
    std::vector<std::vector<StrokeClasses>> segments;
    std::vector<std::vector<size_t>> starts;
    std::vector<size_t> kakuOfEntry;
    std::vector<std::optional<size_t>> twins;
    size_t along = 0;
    for (const StrokePathEntry& entry : model.StrokeEntries) {
        if (segments.empty() || !entry.IsConnectedToPrev) {
            segments.emplace_back();
            starts.emplace_back();
            // The reference spans the head and tail of the one kaku that it points to.
            const std::ptrdiff_t twin = std::ssize(kakuOfEntry) + (entry.LenRef ? entry.LenRef->Start.StrokeOffset : 0);
            twins.push_back(entry.LenRef && twin >= 0 && twin < std::ssize(kakuOfEntry)
                                ? std::optional(kakuOfEntry[static_cast<size_t>(twin)])
                                : std::nullopt);
            along = 0;
        }
        kakuOfEntry.push_back(segments.size() - 1);
        segments.back().push_back(ClassifyStroke(entry.Name, entry.Template.Center));
        starts.back().push_back(along);
        along += entry.Template.Center.size();
    }
    const std::vector<PenStroke> lines = ModelStrokes(model);
    std::vector<KakuShape> shapes;
    for (size_t kaku = 0; kaku < segments.size(); ++kaku) {
        std::vector<StrokeClasses>& parts = segments[kaku];
        KakuShape& shape = shapes.emplace_back();
        shape.Twin = twins[kaku];
        shape.HasHook = parts.size() > 1 && parts.back().IsStrokeHane;
        shape.LastEnd = lines[kaku].size() - 1;
        if (shape.HasHook) {
            parts.pop_back();
            shape.LastEnd = starts[kaku].back() - 1;
            starts[kaku].pop_back();
        }
        shape.Joints.assign(starts[kaku].begin() + 1, starts[kaku].end());
        shape.Kind = parts.size() == 1 ? kindOf(parts.front()) : KakuKind::Bent;
        for (size_t other = 0; other < lines.size(); ++other) {
            if (other != kaku && distanceToLine(lines[kaku].back(), lines[other]) < TOUCH_DISTANCE)
                shape.IsTailFree = false;
        }
    }
    return shapes;
}

float SignedBow(const PenStroke& stroke)
{
    const Vec2 chord = stroke.back() - stroke.front();
    const float length = chord.Length();
    if (length < MIN_CHORD)
        return 0;
    const PenStroke half = CutAtShare(stroke, 0.5f);
    return Cross(chord, half.back() - stroke.front()) / (length * length);
}

StrokeDeviation MeasureDeviation(const PenStroke& written, const PenStroke& model)
{
    const float modelChord = ChordLength(model);
    const float writtenChord = ChordLength(written);
    StrokeDeviation deviation;
    deviation.HeadOffset = written.front() - model.front();
    if (modelChord < MIN_CHORD || writtenChord < MIN_CHORD)
        return deviation;
    deviation.ChordRatio = writtenChord / modelChord;
    const float turn = Vector2ToAngle(written.back() - written.front()) - Vector2ToAngle(model.back() - model.front());
    deviation.Angle = std::remainder(turn, 360.0f);
    deviation.Bow = SignedBow(written) - SignedBow(model);
    return deviation;
}

std::optional<BendDeviation> MeasureBend(const PenStroke& written, const PenStroke& model, const KakuShape& shape)
{
    if (shape.Joints.empty())
        return std::nullopt;
    const Vec2 head = model.front();
    const Vec2 joint = model[shape.Joints.back()];
    const Vec2 end = model[shape.LastEnd];
    if (Distance(head, joint) < MIN_CHORD || Distance(joint, end) < MIN_CHORD)
        return std::nullopt;
    const auto nearest = [&](Vec2 point, PenStroke::const_iterator from) {
        return std::min_element(from, written.end(),
                                [&](Vec2 a, Vec2 b) { return SqrDistance(a, point) < SqrDistance(b, point); });
    };
    const auto writtenJoint = nearest(joint, written.begin());
    const Vec2 writtenEnd = *nearest(end, writtenJoint);
    const auto compare = [](Vec2 from, Vec2 to, Vec2 modelFrom, Vec2 modelTo) {
        const float turn = Vector2ToAngle(to - from) - Vector2ToAngle(modelTo - modelFrom);
        return std::pair(Distance(from, to) / Distance(modelFrom, modelTo), std::remainder(turn, 360.0f));
    };
    const auto [firstChord, firstAngle] = compare(written.front(), *writtenJoint, head, joint);
    const auto [lastChord, lastAngle] = compare(*writtenJoint, writtenEnd, joint, end);
    return BendDeviation{firstChord, firstAngle, lastChord, lastAngle};
}

namespace {

/// Legs that turn by less are hardly a corner, and their lines meet far off.
constexpr float MIN_CORNER_TURN = 20;

/// Where the pen passes the meeting point of the lines through `a` to `b` and `c` to `d`: how far inside the corner
/// the nearest point of `line` from `from` to `to` lies. Nothing when the lines hardly turn.
std::optional<float> cornerCut(const PenStroke& line, std::array<size_t, 4> legs, size_t from, size_t to)
{
    const Vec2 a = line[legs[0]], b = line[legs[1]], c = line[legs[2]], d = line[legs[3]];
    if (Distance(a, b) < MIN_CHORD || Distance(c, d) < MIN_CHORD ||
        FoldedAngleDifference(Vector2ToAngle(b - a), Vector2ToAngle(d - c)) < MIN_CORNER_TURN)
        return std::nullopt;
    const std::optional<float> along = CalcRelIntersection({a, b}, {c, d});
    if (!along)
        return std::nullopt;
    const Vec2 meeting = a + (b - a) * *along;
    const Vec2 in = (a - meeting).Normalized() + (d - meeting).Normalized();
    if (in.Length() < MIN_CHORD)
        return std::nullopt;
    const std::span<const Vec2> near(line.begin() + static_cast<std::ptrdiff_t>(from),
                                     line.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    return Dot(NearestPointOnPolyline(near, meeting).Position - meeting, in.Normalized());
}

/// The point of `line` from `from` to `to` furthest from the line between those two.
size_t turningPoint(const PenStroke& line, size_t from, size_t to)
{
    const LineSegment across{line[from], line[to]};
    size_t best = from;
    float furthest = 0;
    for (size_t i = from; i <= to; ++i) {
        if (const float away = Distance(line[i], NearestPointOnSegment(across, line[i])); away > furthest) {
            furthest = away;
            best = i;
        }
    }
    return best;
}

/// How far along the line each point lies, as a share of its length.
std::vector<float> sharesAlong(const PenStroke& line)
{
    std::vector<float> shares{0};
    for (size_t i = 1; i < line.size(); ++i)
        shares.push_back(shares.back() + Distance(line[i - 1], line[i]));
    for (float& share : shares)
        share /= std::max(shares.back(), MIN_CHORD);
    return shares;
}

} // namespace

std::optional<CornerDeviation> MeasureCorner(const PenStroke& written, const PenStroke& model, const KakuShape& shape)
{
    if (shape.Joints.empty() || written.size() < 2)
        return std::nullopt;
    const size_t joint = shape.Joints.back();
    const size_t legStart = shape.Joints.size() > 1 ? shape.Joints[shape.Joints.size() - 2] : 0;
    const size_t end = shape.LastEnd;
    if (joint <= legStart || end <= joint)
        return std::nullopt;
    // The corner is where the line turns: the point furthest from the line across, from a quarter of the way along
    // the leg before it to three quarters of the way along the last, on the model as on the written stroke. A
    // font's corner is rounded, often with a shoulder before it, so its joint need not be that point; and a hand
    // that moved or turned a part puts the points nearest the model's anywhere, even on the other leg, so the
    // written ones lie as far along the written stroke as the model's do along the model's, as a share of its length.
    const size_t modelFrom = legStart + (joint - legStart) / 4;
    const size_t modelTo = joint + 3 * (end - joint) / 4;
    const std::vector<float> modelShares = sharesAlong(model);
    const std::vector<float> writtenShares = sharesAlong(written);
    const auto writtenAt = [&](size_t modelPoint) {
        const auto found = std::ranges::lower_bound(writtenShares, modelShares[modelPoint]);
        return std::min(static_cast<size_t>(found - writtenShares.begin()), written.size() - 1);
    };
    const size_t writtenFrom = writtenAt(modelFrom);
    const size_t writtenTo = writtenAt(modelTo);
    if (writtenTo <= writtenFrom + 1)
        return std::nullopt;
    const size_t modelJoint = turningPoint(model, modelFrom, modelTo);
    const size_t writtenJoint = turningPoint(written, writtenFrom, writtenTo);
    // Each leg's line runs from there to half way to the corner.
    const std::array<size_t, 4> modelLegs{modelFrom, (modelFrom + modelJoint) / 2, (modelJoint + modelTo) / 2, modelTo};
    const std::array<size_t, 4> writtenLegs{writtenFrom, (writtenFrom + writtenJoint) / 2,
                                            (writtenJoint + writtenTo) / 2, writtenTo};
    // A hook starts where the pen turns into it after the middle of the last segment; without a hook the last
    // segment ends where the pen does, however long the hand drew it.
    const size_t modelEnd = shape.HasHook ? turningPoint(model, (joint + end) / 2, model.size() - 1) : end;
    const size_t writtenEnd =
        shape.HasHook ? turningPoint(written, writtenAt((joint + end) / 2), written.size() - 1) : written.size() - 1;
    const std::optional<float> modelCut = cornerCut(model, modelLegs, modelLegs[1], modelLegs[2]);
    const std::optional<float> writtenCut = cornerCut(written, writtenLegs, writtenLegs[1], writtenLegs[2]);
    if (!modelCut || !writtenCut || writtenEnd <= writtenJoint || modelEnd <= modelJoint)
        return std::nullopt;
    const auto part = [](const PenStroke& line, size_t first, size_t last) {
        return PenStroke(line.begin() + static_cast<std::ptrdiff_t>(first),
                         line.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    };
    CornerDeviation corner;
    corner.Corner = modelJoint;
    corner.End = modelEnd;
    corner.FirstBow = SignedBow(part(written, 0, writtenJoint)) - SignedBow(part(model, 0, modelJoint));
    corner.LastBow = SignedBow(part(written, writtenJoint, writtenEnd)) - SignedBow(part(model, modelJoint, modelEnd));
    corner.Cut = *writtenCut - *modelCut;
    const auto compare = [&](size_t writtenFrom, size_t writtenTo, size_t modelFrom, size_t modelTo) {
        const Vec2 chord = written[writtenTo] - written[writtenFrom];
        const Vec2 modelChord = model[modelTo] - model[modelFrom];
        return std::pair(chord.Length() / std::max(modelChord.Length(), MIN_CHORD),
                         std::remainder(Vector2ToAngle(chord) - Vector2ToAngle(modelChord), 360.0f));
    };
    std::tie(corner.FirstChord, corner.FirstAngle) = compare(0, writtenJoint, 0, modelJoint);
    std::tie(corner.LastChord, corner.LastAngle) = compare(writtenJoint, writtenEnd, modelJoint, modelEnd);
    corner.Turn = std::remainder(Vector2ToAngle(model[modelEnd] - model[modelJoint]) -
                                     Vector2ToAngle(model[modelJoint] - model[legStart]),
                                 360.0f);
    return corner;
}
