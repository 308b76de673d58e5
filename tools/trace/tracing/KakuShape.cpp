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
    size_t along = 0;
    for (const StrokePathEntry& entry : model.StrokeEntries) {
        if (segments.empty() || !entry.IsConnectedToPrev) {
            segments.emplace_back();
            starts.emplace_back();
            along = 0;
        }
        segments.back().push_back(ClassifyStroke(entry.Name, entry.Template.Center));
        starts.back().push_back(along);
        along += entry.Template.Center.size();
    }
    const std::vector<PenStroke> lines = ModelStrokes(model);
    std::vector<KakuShape> shapes;
    for (size_t kaku = 0; kaku < segments.size(); ++kaku) {
        std::vector<StrokeClasses>& parts = segments[kaku];
        KakuShape& shape = shapes.emplace_back();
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
