#include "handwriting/ink/DrawnPath.h"

#include "engine/Random.h"
#include "engine/look/Theme.h"
#include "handwriting/ink/BrushShape.h"
#include "handwriting/ink/HookShape.h"
#include "handwriting/ink/InkParticles.h"
#include "handwriting/ink/LineEffect.h"

#include <numbers>
#include <span>

namespace {

constexpr float FADE_OUT_SECONDS = 0.5f;
constexpr float SPARK_SIZE = 1.3f;
/// Line textures are drawn for ink of about this width. It is fixed, or a pattern would slide as its stroke grows.
constexpr float TYPICAL_INK_WIDTH = 0.95f;
/// A shadow or halo this transparent or more shows no facets where its ends are rounded, nor where it strays from
/// the line by this share of its width.
constexpr float FAINT_OPACITY = 0.3f;
constexpr float FAINT_UNSEEN_SHARE = 0.05f;

/// Stretches a hook out of its corner, the first of its points, until a line that keeps its width can turn into it in
/// an arc of `radius` of its width and run on straight out of the arc, a spur that reads as the hook: too short for
/// that, it would fold over itself, or curl at the line's end as a bend that leads nowhere.
void lengthenToTurn(std::span<RibbonPoint> hook, Vec2 in, float radius)
{
    // The share of an end leg that a bent corner may take, the spur beyond the arc in widths, and how far a hook may be
    // drawn out.
    constexpr float END_LEG_SHARE = 0.85f;
    constexpr float SPUR_WIDTHS = 0.8f;
    constexpr float MOST_STRETCH = 2.5f;
    if (hook.size() < 2 || in == Vec2{})
        return;
    const Vec2 corner = hook.front().Position;
    const Vec2 out = (hook.back().Position - corner).Normalized();
    float length = 0;
    for (std::size_t i = 1; i < hook.size(); ++i)
        length += Distance(hook[i - 1].Position, hook[i].Position);
    const float turn = std::acos(std::clamp(Dot(in, out), -1.0f, 1.0f));
    const float arc = radius * hook.front().Width * std::tan(std::min(turn, 3.0f) / 2);
    const float needed = std::max(arc / END_LEG_SHARE, arc + SPUR_WIDTHS * hook.front().Width);
    if (length <= 0 || out == Vec2{} || length >= needed)
        return;
    const float stretch = std::min(needed / length, MOST_STRETCH);
    for (RibbonPoint& point : hook)
        point.Position = corner + (point.Position - corner) * stretch;
}

/// Moves a line's end to `to`, dropping the points so near it that the end's cut would fold back over them.
void moveEnd(RibbonPath& line, bool isHead, Vec2 to)
{
    // A cut along a right angle's diagonal reaches half a width back on its inner side.
    constexpr float CLEAR_WIDTHS = 0.6f;
    if (line.size() < 2)
        return;
    if (!isHead)
        std::ranges::reverse(line);
    const float clear = CLEAR_WIDTHS * line.front().Width;
    while (line.size() > 2 && Distance(line[1].Position, to) < clear)
        line.erase(line.begin() + 1);
    line.front().Position = to;
    if (!isHead)
        std::ranges::reverse(line);
}

} // namespace

DrawnPath::DrawnPath(Graphic* parent, std::shared_ptr<const PenTexture> pen, InkPlacement placement, float stampStep,
                     RandomSource& decoration)
    : Graphic(parent), pen(std::move(pen)), placement(placement), stampStep(stampStep), decoration(decoration)
{
}

void DrawnPath::Show(const DrawnSegment& grown)
{
    const int known = segment.GetNumPoints();
    segment = grown;
    if (IsEmpty())
        return;
    if (known == 0)
        material = pen->ChooseMaterial(segment.IsHaraiOrHane, decoration);

    const std::span<const float> widths = segment.GetPenWidths();
    const float narrowest = pen->MinWidthRatio * std::ranges::max(widths);
    const float inkPerPenWidth = INK_PER_PEN_WIDTH * pen->WidthScale * placement.Scale;
    points.clear();
    float along = 0;
    for (int i = 0; i < segment.GetNumPoints(); ++i) {
        if (i > 0)
            along += Distance(segment.GetPoints()[i - 1], segment.GetPoints()[i]);
        points.push_back({placement.Apply(segment.GetPoints()[i]), std::max(widths[i], narrowest) * inkPerPenWidth});
        if (i < known)
            continue;
        // Stamps keep their spacing along the stroke however densely its model is stored.
        const int steps = stampStep > 0 ? 1 + static_cast<int>(along / stampStep) : i + 1;
        for (; stampSteps < steps; ++stampSteps) {
            if (const auto stamp = pen->ChooseStamp(stampSteps + 1, decoration))
                stamps.push_back({*stamp, i});
        }
    }
    swell();
    line = SimplifyPath(SmoothPath(points));
    faintLine = SimplifyPath(line, FAINT_UNSEEN_SHARE);
    if (haraiParticle)
        haraiParticle->TrailTo(points.back().Position, SPARK_SIZE * placement.Scale);
    // Only a line that grows is being struck; one shown whole at once is at rest.
    if (pen->StrikesSparks && known > 0 && segment.GetNumPoints() > known)
        strikeSparks();
    emit redrawWanted();
}

void DrawnPath::swell()
{
    if (pen->IsBrush) {
        const BrushShape::End end = segment.IsHaraiOrHane ? BrushShape::End::Sweep
                                    : isCarriedIntoHook   ? BrushShape::End::Hook
                                    : isCarriedOn         ? BrushShape::End::Turn
                                                          : BrushShape::End::Stop;
        if (isDot)
            BrushShape::LayDot(points);
        else
            BrushShape::Lay(points, {pen->HeadPress, pen->Thinning, pen->TailPress}, end, !segment.HasJunction());
        return;
    }
    // A press reaches about one width along the stroke and fades smoothly.
    constexpr float PRESS_REACH = 1.1f;
    if (pen->HeadPress == 0 && pen->Waist == 0 && pen->TailPress == 0)
        return;
    std::vector<float> along{0};
    for (std::size_t i = 1; i < points.size(); ++i)
        along.push_back(along.back() + Distance(points[i - 1].Position, points[i].Position));
    const float length = along.back();
    const float reach = PRESS_REACH * std::ranges::max(points, {}, &RibbonPoint::Width).Width;
    if (length <= 0 || reach <= 0)
        return;
    // A segment that carries on from another has no head of its own, and a sweep or a hook lifts the brush.
    const float head = segment.HasJunction() ? 0 : pen->HeadPress;
    const float tail = segment.IsHaraiOrHane ? 0 : pen->TailPress;
    const auto press = [&](float distance) {
        const float x = distance / reach;
        return std::exp(-x * x);
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float middle = std::sin(std::numbers::pi_v<float> * along[i] / length);
        points[i].Width *=
            (1 + head * press(along[i])) * (1 + tail * press(length - along[i])) * (1 - pen->Waist * middle * middle);
    }
}

void DrawnPath::ContinueWith(DrawnPath* next)
{
    continuations.emplace_back(next);
    next->continued = this;
    emit redrawWanted();
}

void DrawnPath::StopContinuingWith(DrawnPath* next)
{
    if (next->continued == this)
        next->continued = nullptr;
    std::erase_if(continuations, [next](const QPointer<DrawnPath>& path) { return !path || path == next; });
    emit redrawWanted();
}

void DrawnPath::Draw(Drawing& drawing) const
{
    // A stand-in only retraces the last step of the segment before it.
    if (segment.IsStandIn || relativeOpacity <= 0 || points.empty())
        return;
    if (isShownAsDot()) {
        drawDot(drawing);
        return;
    }
    if (!IsAlive(continued))
        drawLines(drawing);
    drawStamps(drawing);
    drawJoints(drawing);
}

void DrawnPath::drawDot(Drawing& drawing) const
{
    // About as wide as the line would be long, so that the dot keeps its weight in the letter; over most of a long
    // one, but never so much larger than its neighbours that it outweighs the lines.
    constexpr float DOT_SIZE_PER_WIDTH = 1.9f;
    constexpr float MOST_SIZE_PER_WIDTH = 2.3f;
    constexpr float LENGTH_SHARE = 0.8f;
    const float width = std::ranges::max(points, {}, &RibbonPoint::Width).Width * relativeWidth;
    const Vec2 head = points.front().Position;
    const Vec2 tail = points.back().Position;
    const float size = std::clamp(LENGTH_SHARE * Distance(head, tail) * relativeWidth, DOT_SIZE_PER_WIDTH * width,
                                  MOST_SIZE_PER_WIDTH * width);
    drawing.Add(InkOrder::STAMPS, {.Texture = pen->DotSprite,
                                   .Center = (head + tail) / 2,
                                   .Size = Vec2{1, 1} * size,
                                   .Up = {0, 1},
                                   .Color = washed(Rgba{}).Faded(relativeOpacity)});
}

std::vector<const DrawnPath*> DrawnPath::carriers() const
{
    std::vector<const DrawnPath*> chain;
    for (const DrawnPath* last = this;;) {
        const auto next = std::ranges::find_if(
            last->continuations, [](const QPointer<DrawnPath>& path) { return IsAlive(path) && !path->line.empty(); });
        if (next == last->continuations.end())
            return chain;
        last = next->data();
        chain.push_back(last);
    }
}

const DrawnPath* DrawnPath::lineHead() const
{
    const DrawnPath* head = this;
    while (IsAlive(head->continued))
        head = head->continued.data();
    return head;
}

std::optional<DrawnPath::LineEnds> DrawnPath::lineEnds() const
{
    if (segment.IsStandIn || IsAlive(continued) || isShownAsDot() || line.size() < 2)
        return std::nullopt;
    // The line's last piece, however many carry it on one after another.
    const DrawnPath* last = this;
    for (const DrawnPath* next : carriers()) {
        if (next->line.size() >= 2)
            last = next;
    }
    // The way out of an end, over about half a width of the line, so that a last short step does not sway it.
    const auto endOf = [](std::span<const RibbonPoint> from) {
        const RibbonPoint& end = from.front();
        Vec2 out;
        for (const RibbonPoint& point : from.subspan(1)) {
            out = end.Position - point.Position;
            if (out.Length() >= end.Width / 2)
                break;
        }
        return LineEnd{end.Position, out.Normalized(), end.Width};
    };
    std::vector<RibbonPoint> backwards(last->line.rbegin(), last->line.rend());
    return LineEnds{endOf(line), endOf(backwards)};
}

std::optional<DrawnPath::Mitre> DrawnPath::abutmentAt(const LineEnd& end) const
{
    // The end comes into the other line no steeper than this sine's angle, 30 degrees, and moves by no more than this
    // many widths to its edge; one that runs across the line and out of it crosses it instead.
    constexpr float MIN_ENTRY_SINE = 0.5f;
    constexpr float REACH_WIDTHS = 1.5f;
    constexpr float SHORT_WIDTHS = 0.5f;
    if (!pen->HasMitredJoins || end.Out == Vec2{} || !letterInk)
        return std::nullopt;
    std::optional<Mitre> nearest;
    float nearestDistance = 0;
    for (const DrawnPath* other : *letterInk) {
        if (other->lineHead() == lineHead() || other->segment.IsStandIn || other->isShownAsDot())
            continue;
        for (std::size_t i = 1; i < other->line.size(); ++i) {
            const RibbonPoint& from = other->line[i - 1];
            const RibbonPoint& to = other->line[i];
            const Vec2 along = to.Position - from.Position;
            if (along == Vec2{})
                continue;
            const float t = std::clamp(Dot(end.At - from.Position, along) / along.SquaredLength(), 0.0f, 1.0f);
            const Vec2 middle = from.Position + along * t;
            const float halfWidth = Lerp(from.Width, to.Width, t) / 2;
            const float distance = Distance(end.At, middle);
            if (distance > halfWidth + SHORT_WIDTHS * end.Width || (nearest && distance >= nearestDistance))
                continue;
            // The other line's side that this one comes from, and how fast stepping back along this line leaves its
            // middle.
            Vec2 side = along.Normalized().Perpendicular();
            if (Dot(end.Out, side) > 0)
                side = side * -1.0f;
            const float entry = -Dot(end.Out, side);
            if (entry < MIN_ENTRY_SINE)
                continue;
            const float back = (halfWidth - Dot(end.At - middle, side)) / entry;
            if (back < -SHORT_WIDTHS * end.Width || back > REACH_WIDTHS * end.Width)
                continue;
            nearest = Mitre{end.At - end.Out * back, along.Normalized()};
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::optional<DrawnPath::Mitre> DrawnPath::mitreAt(const LineEnd& end) const
{
    // Ends this many widths apart or nearer meet; each may run on or stop short by this many to the corner.
    constexpr float MEETING_WIDTHS = 1.2f;
    constexpr float REACH_WIDTHS = 1.5f;
    // Lines nearer in direction than this sine's angle, 35 degrees, continue each other rather than turn a corner; at
    // a corner sharper than this cosine's, 70 degrees, the mitre would run out to a spike.
    constexpr float MIN_TURN_SINE = 0.57f;
    constexpr float MAX_CORNER_COSINE = 0.34f;
    if (!pen->HasMitredJoins || end.Out == Vec2{} || !letterInk)
        return std::nullopt;
    std::optional<Mitre> nearest;
    float nearestDistance = 0;
    for (const DrawnPath* other : *letterInk) {
        const auto ends = other == this ? std::nullopt : other->lineEnds();
        if (!ends)
            continue;
        for (const LineEnd& meeting : {ends->Head, ends->Tail}) {
            const float width = std::max(end.Width, meeting.Width);
            const float distance = Distance(end.At, meeting.At);
            const float turn = end.Out.x * meeting.Out.y - end.Out.y * meeting.Out.x;
            // The corner's angle lies between the two lines, each running back from its end, as between the ways out.
            const bool isSharp = Dot(end.Out, meeting.Out) > MAX_CORNER_COSINE;
            if (distance > MEETING_WIDTHS * width || std::abs(turn) < MIN_TURN_SINE || isSharp ||
                (nearest && distance >= nearestDistance))
                continue;
            // Where the middles cross: end.At + Out * s = meeting.At + meeting.Out * t.
            const Vec2 gap = meeting.At - end.At;
            const float s = (gap.x * meeting.Out.y - gap.y * meeting.Out.x) / turn;
            const float t = (gap.x * end.Out.y - gap.y * end.Out.x) / turn;
            if (std::abs(s) > REACH_WIDTHS * width || std::abs(t) > REACH_WIDTHS * width)
                continue;
            nearest = Mitre{end.At + end.Out * s, (end.Out + meeting.Out).Normalized()};
            nearestDistance = distance;
        }
    }
    return nearest;
}

RibbonStyle DrawnPath::inkShape() const
{
    // A stretched texture shows bristles, which run straight out of a stroke's ends.
    const RibbonCap roundEnd = pen->IsTextureStretched ? RibbonCap::Joint : RibbonCap::Round;
    const RibbonCap end = pen->HasFlatEnds ? RibbonCap::Flat : roundEnd;
    // A brush held toward the upper left enters at that slant.
    const Vec2 slant =
        pen->IsBrush && !segment.HasJunction() && !isDot ? BrushShape::HeadSlant(pen->HeadSlant) : Vec2{};
    return {.Head = segment.HasJunction() ? RibbonCap::Joint : end,
            .Tail = end,
            .WidthFactor = relativeWidth,
            .HeadSlant = slant};
}

void DrawnPath::drawLines(Drawing& drawing) const
{
    RibbonStyle shape = inkShape();
    // The segments that carry on from this one, a continuous pen's or a hook, are drawn with it, ending as the last of
    // them does: a hook ends the last of them, after every corner of a road's or a track's kaku.
    RibbonPath joined = line;
    RibbonPath faintJoined = faintLine;
    std::vector<std::size_t> corners;
    std::vector<std::size_t> faintCorners;
    std::optional<HookShape::Lift> lift;
    std::optional<HookShape::Lift> faintLift;
    for (const DrawnPath* next : carriers()) {
        // A pen that keeps its corners sharp keeps them so, but for a hook's.
        if (pen->CornerRadius > 0 || next->isHook) {
            corners.push_back(joined.size() - 1);
            faintCorners.push_back(faintJoined.size() - 1);
        }
        const float cornerWidth = joined.back().Width;
        joined.insert(joined.end(), next->line.begin() + 1, next->line.end());
        faintJoined.insert(faintJoined.end(), next->faintLine.begin() + 1, next->faintLine.end());
        if (next->isHook) {
            const std::size_t corner = joined.size() - next->line.size();
            const std::size_t faintCorner = faintJoined.size() - next->faintLine.size();
            const Vec2 in = HookShape::InTo(joined, corner);
            const Vec2 faintIn = HookShape::InTo(faintJoined, faintCorner);
            // A road or a track keeps its gauge round the corner into its hook.
            if (pen->CornerRadius > 0) {
                lengthenToTurn(std::span(joined).subspan(corner), in, pen->CornerRadius);
                lengthenToTurn(std::span(faintJoined).subspan(faintCorner), faintIn, pen->CornerRadius);
            }
            const float tip = std::max(HookShape::TIP_SHARE, pen->MinWidthRatio);
            lift = HookShape::Flick(std::span(joined).subspan(corner), in, cornerWidth, tip);
            faintLift = HookShape::Flick(std::span(faintJoined).subspan(faintCorner), faintIn, cornerWidth, tip);
        }
        shape.Tail = next->inkShape().Tail;
    }
    const float radius = pen->CornerRadius > 0 ? pen->CornerRadius : HookShape::CORNER_RADIUS;
    if (!corners.empty()) {
        joined = BendCorners(joined, corners, radius);
        if (std::ranges::any_of(pen->BackLines, [](const PenBackLine& back) { return back.Color.a <= FAINT_OPACITY; }))
            faintJoined = BendCorners(faintJoined, faintCorners, radius);
    }
    if (lift)
        HookShape::HoldInnerEdge(joined, *lift);
    if (faintLift)
        HookShape::HoldInnerEdge(faintJoined, *faintLift);
    RibbonPath bed = joined;
    RibbonStyle bedShape = shape;
    if (const auto ends = pen->HasMitredJoins ? lineEnds() : std::nullopt) {
        for (const bool isHead : {true, false}) {
            const LineEnd& end = isHead ? ends->Head : ends->Tail;
            auto mitre = mitreAt(end);
            const bool isAbutment = !mitre;
            if (!mitre)
                mitre = abutmentAt(end);
            if (!mitre)
                continue;
            moveEnd(joined, isHead, mitre->Corner);
            moveEnd(faintJoined, isHead, mitre->Corner);
            // The bed reaches on under the line that this one stops on, however it comes in, but no further than
            // the corner where two ends meet; a round end there stays within both lines.
            const bool runsOn = isAbutment && Dot(end.At - mitre->Corner, end.Out) > 0;
            moveEnd(bed, isHead, runsOn ? end.At : mitre->Corner);
            (isHead ? bedShape.Head : bedShape.Tail) = RibbonCap::Round;
            (isHead ? shape.Head : shape.Tail) = RibbonCap::Flat;
            (isHead ? shape.HeadCut : shape.TailCut) = mitre->Cut;
        }
    }
    // The joined line is one stroke, so it shows one wash: its own, or else that of a segment carrying it on.
    const DrawnPath* colours = this;
    for (const DrawnPath* next : carriers()) {
        if (!colours->isWashing() && next->isWashing())
            colours = next;
    }
    for (const PenBackLine& backLine : pen->BackLines) {
        RibbonStyle style = backLine.IsBed ? bedShape : shape;
        style.StartColor = style.EndColor = backLine.Color.Faded(relativeOpacity);
        style.WidthOffset = backLine.WidthOffset * placement.Scale;
        style.Shift = backLine.Offset * placement.Scale;
        style.HasCoarseEnds = backLine.Color.a <= FAINT_OPACITY;
        // A picture, as a track's bed, keeps its colours as the line's does.
        if (backLine.Texture.isEmpty())
            style.StartColor = style.EndColor = colours->washed(style.StartColor);
        style.Texture = backLine.Texture;
        if (!backLine.Texture.isEmpty() && !pen->IsTextureStretched) {
            style.TileWidth = TYPICAL_INK_WIDTH * pen->WidthScale * placement.Scale;
            style.TileEnds = pen->TileEnds;
        }
        drawing.Add(InkOrder::INK - backLine.OrdersBehind,
                    backLine.IsBed        ? bed
                    : style.HasCoarseEnds ? faintJoined
                                          : joined,
                    style);
    }

    // A line whose picture carries its colours, as a rainbow or a road, would be a dark mud of them times a tint: it
    // keeps them, and the tint lies on the line's own shape, over it and under its stamps, as strong as the wash.
    const bool isPictureColoured =
        !material.isEmpty() && pen->LineRendererStartColor == Rgba{} && pen->LineRendererEndColor == Rgba{};
    const auto lineColor = [&](Rgba own) { return isPictureColoured ? own : colours->washed(own); };
    RibbonStyle style = shape;
    style.EndColor = lineColor(pen->LineRendererEndColor.Faded(relativeOpacity));
    style.StartColor =
        segment.HasJunction() ? style.EndColor : lineColor(pen->LineRendererStartColor.Faded(relativeOpacity));
    style.Texture = material;
    if (!material.isEmpty() && !pen->IsTextureStretched) {
        style.TileWidth = TYPICAL_INK_WIDTH * pen->WidthScale * placement.Scale;
        style.TileEnds = pen->TileEnds;
    }
    drawing.Add(InkOrder::INK, joined, style);
    if (isPictureColoured && colours->isWashing()) {
        RibbonStyle tint = shape;
        tint.StartColor = tint.EndColor = colours->washColor.Faded(colours->washShare * relativeOpacity);
        drawing.Add(InkOrder::STAMPS, joined, tint);
    }
}

void DrawnPath::drawStamps(Drawing& drawing) const
{
    const int last = static_cast<int>(points.size()) - 1;
    // A car or a train keeps clear of a segment's ends, where the line bends or stops and it would stand off it, and
    // of the other lines that cross or meet its own, where it would stand across them.
    const bool keepsOffEnds = pen->CornerRadius > 0;
    std::vector<const DrawnPath*> others;
    if (keepsOffEnds && letterInk) {
        for (const DrawnPath* other : *letterInk) {
            if (other->lineHead() != lineHead() && !other->segment.IsStandIn)
                others.push_back(other);
        }
    }
    const auto isOnAnotherLine = [&](Vec2 at, float reach) {
        return std::ranges::any_of(others, [&](const DrawnPath* other) {
            return std::ranges::any_of(other->points, [&](const RibbonPoint& point) {
                return Distance(point.Position, at) < reach + point.Width / 2;
            });
        });
    };
    // Where the segment turns into the one before it or after it, the line leaves its straight way before the end, by
    // up to about two of the corner's radius for a turn as sharp as a hook's.
    constexpr float BEND_REACH_PER_RADIUS = 2;
    const bool bendsAtHead = segment.HasJunction();
    const bool bendsAtTail = !carriers().empty();
    // A flower or a car keeps its own colours under a tint, which a picture's colours times it would turn to mud.
    for (const auto& [stamp, point] : stamps) {
        const float reach = std::max(std::abs(stamp.Scale.x), std::abs(stamp.Scale.y)) * points[point].Width / 2;
        const float bend = BEND_REACH_PER_RADIUS * pen->CornerRadius * points[point].Width;
        if (keepsOffEnds &&
            (Distance(points[point].Position, points.front().Position) < reach + (bendsAtHead ? bend : 0) ||
             Distance(points[point].Position, points.back().Position) < reach + (bendsAtTail ? bend : 0) ||
             isOnAnotherLine(points[point].Position, reach)))
            continue;
        // A stamp's picture heads downwards.
        const Vec2 backwards =
            (points[std::max(point - 1, 0)].Position - points[std::min(point + 1, last)].Position).Normalized();
        drawing.Add(InkOrder::STAMPS, {.Texture = stamp.Texture,
                                       .Center = points[point].Position,
                                       .Size = stamp.Scale * (points[point].Width * relativeWidth),
                                       .Up = pen->IsRotationFixed || backwards == Vec2{} ? Vec2{0, 1} : backwards,
                                       .Color = Rgba{}.Faded(relativeOpacity)});
    }
}

void DrawnPath::drawJoints(Drawing& drawing) const
{
    // A little wider than the line, so that the pool spreads around it and its bead stands proud of it.
    constexpr float JOINT_SIZE_PER_WIDTH = 2.6f;
    if (pen->JointSprite.isEmpty())
        return;
    const float size = JOINT_SIZE_PER_WIDTH * std::ranges::max(points, {}, &RibbonPoint::Width).Width * relativeWidth;
    const auto pool = [&](Vec2 center) {
        drawing.Add(InkOrder::STAMPS, {.Texture = pen->JointSprite,
                                       .Center = center,
                                       .Size = Vec2{1, 1} * size,
                                       .Up = {0, 1},
                                       .Color = washed(Rgba{}).Faded(relativeOpacity)});
    };
    // Where this segment starts, the line starts or bends; where it ends, it stops unless another carries it on.
    pool(points.front().Position);
    const bool isJoined = std::ranges::any_of(
        continuations, [](const QPointer<DrawnPath>& next) { return IsAlive(next) && !next->IsEmpty(); });
    if (!isJoined && points.size() > 1)
        pool(points.back().Position);
}

void DrawnPath::FadeOut()
{
    StopHaraiParticle();
    if (IsEmpty()) {
        Destroy();
        return;
    }
    CancelInvoke(u"fade"_s);
    const auto apply = [this, from = relativeOpacity](float t) {
        relativeWidth = 1 - t;
        relativeOpacity = from - t / 2;
    };
    Animate(u"fadeOut"_s, FADE_OUT_SECONDS, Easing::Linear, apply, DestroyHandler());
}

void DrawnPath::FadeTo(float endOpacity, float seconds)
{
    Animate(u"fade"_s, seconds, Easing::Linear,
            [=, this, from = relativeOpacity](float t) { relativeOpacity = Lerp(from, endOpacity, t); });
}

void DrawnPath::Tint(Rgba color, float seconds, TintKind kind)
{
    if (kind == TintKind::Feedback && IsPraised())
        return;
    // The ink is the colour whole at once and holds it, then goes back to its own in a blink: any colour between a
    // bright tint and the dark ink is a dark, muddy one, and it shows too briefly to be seen.
    const float total = seconds + Theme::tintFadeSeconds;
    const float holdShare = seconds / total;
    wash(color, total, Easing::Linear,
         [holdShare](float t) { return t < holdShare ? 1.0f : 1 - SmoothStep((t - holdShare) / (1 - holdShare)); });
    washKind = kind;
}

void DrawnPath::EndTintUnlike(Rgba color)
{
    if (isWashing() && washColor != color)
        stopWashing();
}

void DrawnPath::wash(Rgba color, float seconds, Easing easing, std::function<float(float)> strength)
{
    if (IsEmpty())
        return;
    // Praise in the colour that shows already, ending sooner, adds nothing: the ink keeps the wash it has, so that
    // strokes praised together fade together rather than one after another.
    if (color == washColor && seconds <= washSecondsLeft)
        return;
    stopWashing();
    washColor = color;
    washShare = strength(0);
    washSecondsLeft = seconds;
    Animate(
        u"wash"_s, seconds, easing,
        [this, seconds, strength = std::move(strength)](float t) {
            washShare = strength(t);
            washSecondsLeft = (1 - t) * seconds;
        },
        [this] { washShare = washSecondsLeft = 0; });
}

void DrawnPath::stopWashing()
{
    CancelInvoke(u"wash"_s);
    washShare = washSecondsLeft = 0;
    emit redrawWanted();
}

void DrawnPath::ShrinkToPointEmphasize(Vec2 target, Rgba color, Handler onFinished)
{
    (new LineEffect(this, line, inkShape(), color))->ShrinkTo(target, std::move(onFinished));
}

void DrawnPath::AddHaneParticle(Rgba color)
{
    constexpr int COUNT = 14;
    constexpr float SPEED = 18;
    constexpr float SPREAD = 32;

    if (IsEmpty() || std::exchange(isHaneParticleShown, true))
        return;
    auto* sparks = new ParticleEmitter(this, InkParticles::Sparks(color, SPEED));
    sparks->Burst(points.front().Position, SPARK_SIZE * placement.Scale, COUNT, segment.GetAverageAngle(), SPREAD);
    sparks->Finish();
}

void DrawnPath::strikeSparks()
{
    // Hot from the blow and cooling to red as they fly off the head, a little wider than the line, a few at each step.
    constexpr float SIZE_PER_WIDTH = 0.55f;
    constexpr float SPEED = 9;
    constexpr float SPACING = 1.2f;
    if (!forgeSparks) {
        forgeSparks = new ParticleEmitter(this, {.Texture = u"Effects/spark.svg"_s,
                                                 .StartColor = InkParticles::GOLD,
                                                 .EndColor = InkParticles::RED.Faded(0),
                                                 .Lifetime = 0.35f,
                                                 .Speed = SPEED,
                                                 .Drag = 6,
                                                 .Spacing = SPACING,
                                                 .Order = InkOrder::MARKS});
    }
    forgeSparks->TrailTo(points.back().Position, SIZE_PER_WIDTH * points.back().Width);
}

void DrawnPath::StartHaraiParticle(Rgba color)
{
    constexpr float SPEED = 6;
    if (!haraiParticle)
        haraiParticle = new ParticleEmitter(this, InkParticles::Sparks(color, SPEED));
}

void DrawnPath::StopHaraiParticle()
{
    if (const QPointer<ParticleEmitter> sparks = std::exchange(haraiParticle, nullptr))
        sparks->Finish();
}
