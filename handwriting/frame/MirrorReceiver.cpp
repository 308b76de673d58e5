/*
 * Passes a peer's pen events on once their values and the room left allow it, and silently drops
 * the rest. Strokes go to the drawer, effects to the ink display. Traces are the exception: their
 * trails are made here, under a layer of their own, and later position events move only the newest
 * one.
 */
#include "handwriting/frame/MirrorReceiver.h"

#include "engine/look/Theme.h"
#include "handwriting/ink/InkDisplay.h"
#include "handwriting/pen/PathDrawer.h"

namespace {

// In the sender's units, before INK_PER_PEN_WIDTH and the placement's scale are applied.
constexpr float MAX_PEN_WIDTH = 3;
constexpr float MAX_TRACE_SECONDS = 10;
constexpr float MAX_RELATIVE_SIZE = 2;
constexpr int MAX_GRAPHICS = 512;
/// Few points travel, so a mirrored tracer takes longer over each.
constexpr float TRACER_DURATION_RATIO = 3;
/// A trace's last position may arrive a little after its time is over.
constexpr float TRACE_GRACE_SECONDS = 0.25f;

/// False for a value that is not a number.
bool isWithin(float value, float most)
{
    // Infinity fails the upper bound, and negative values fail the lower one.
    return value >= 0 && value <= most;
}

} // namespace

MirrorReceiver::MirrorReceiver(const LetterPathChecker& letter, PathDrawer& drawer, InkDisplay& ink)
    : letter(letter), drawer(drawer), ink(ink), traces(new Graphic(&ink))
{
}

void MirrorReceiver::AddRemoteDrawnPath(bool isConnectedToPrev)
{
    if (hasRoomForSegment())
        drawer.AddDrawnPath(isConnectedToPrev);
}

void MirrorReceiver::AddRemotePoint(const InkPoint& point)
{
    // A point joins the last segment, so one that arrives before any segment is dropped, as is the
    // 257th of a full one.
    const std::span<const DrawnSegment> segments = drawer.GetDrawnPaths();
    if (segments.empty() || segments.back().GetNumPoints() >= MAX_POINTS_PER_SEGMENT)
        return;
    if (isNearFrame(point.Position) && isNearFrame(point.Reference) && isWithin(point.PenWidth, MAX_PEN_WIDTH))
        drawer.AddPoint(point);
}

void MirrorReceiver::AddRemoteHaneParticle()
{
    drawer.AddHaneParticle();
}

void MirrorReceiver::DuplicateLastRemoteDrawnPath()
{
    if (hasRoomForSegment())
        drawer.DuplicateLastDrawnPath();
}

void MirrorReceiver::ResetRemoteLastDrawnPath()
{
    drawer.ResetLastDrawnPath();
}

void MirrorReceiver::ClearAllRemoteDrawnPaths()
{
    drawer.ClearDrawnPaths();
}

void MirrorReceiver::AddRemoteKakuGroupEnergyBall(const KakuGroup& group)
{
    // Kaku numbers start at 1. In a letter of 5, {2, 3} passes, while {2, 2}, {0, 1} and {6} are
    // each refused whole.
    const auto isOnceInLetter = [&](int kakuNo) {
        return kakuNo >= 1 && kakuNo <= letter.GetNumTotalKakus() && std::ranges::count(group, kakuNo) == 1;
    };
    if (std::ranges::all_of(group, isOnceInLetter) && hasRoomForEffect())
        ink.OnKakuGroupEarned(group);
}

void MirrorReceiver::AddRemoteAlignedFrame(Vec2 centerOffset, float relativeSize)
{
    if (isNearFrame(centerOffset) && isWithin(relativeSize, MAX_RELATIVE_SIZE) && hasRoomForEffect())
        ink.OnLetterAligned(centerOffset, relativeSize);
}

void MirrorReceiver::ShowRemoteDrawnPathTracer(int segment, float relativePos)
{
    if (isWithin(relativePos, 1) && hasRoomForEffect())
        ink.ShowTracers(segment, relativePos, TRACER_DURATION_RATIO);
}

void MirrorReceiver::ShowRemoteLineSegment(int segment, EndType end)
{
    // Relies on the order in which EndType declares its values: one placed outside this range
    // would be ignored.
    if (end >= EndType::HEAD_HORIZ && end <= EndType::TAIL_VERT && hasRoomForEffect())
        ink.ShowEndMark(segment, end);
}

void MirrorReceiver::AddRemoteStrokeTraceParticle(float duration, float width, Vec2 position)
{
    if (!isWithin(duration, MAX_TRACE_SECONDS) || !hasRoomForEffect())
        return;
    auto* trail = new TraceLine(traces, Rgba::From(Theme::vermilion), InkOrder::MARKS);
    // The timer belongs to the trail, so each trail finishes even after a newer one has taken over
    // `traceParticle`. A duration of 2 ends after 2.25 seconds.
    trail->Invoke(u"finish"_s, duration + TRACE_GRACE_SECONDS, [trail] { trail->Finish(); });
    traceParticle = trail;
    // Must follow the assignment above, since it extends whatever `traceParticle` points to.
    SetRemoteStrokeTraceParticleSizeAndPosition(width, position);
}

void MirrorReceiver::SetRemoteStrokeTraceParticleSizeAndPosition(float size, Vec2 position)
{
    if (!IsAlive(traceParticle) || !isWithin(size, MAX_PEN_WIDTH) || !isNearFrame(position))
        return;
    const InkPlacement& placement = ink.GetPlacement();
    traceParticle->ExtendTo(placement.Apply(position), size * INK_PER_PEN_WIDTH * placement.Scale);
}

void MirrorReceiver::RemoveAllStrokeTraceParticles()
{
    // The new layer is in place before the old one is destroyed, so `traces` stays valid for the
    // next trail.
    std::exchange(traces, new Graphic(&ink))->Destroy();
}

bool MirrorReceiver::isNearFrame(Vec2 position) const
{
    // At scale 0.5 and a frame width of 4, positions up to 12 from the origin pass. A NaN
    // coordinate makes the length NaN, which fails.
    return isWithin(position.Length() * ink.GetPlacement().Scale, 1.5f * ink.GetFrameWidth());
}

bool MirrorReceiver::hasRoomForSegment() const
{
    return drawer.GetNumDrawnPaths() < MAX_SEGMENTS && ink.children().size() < MAX_GRAPHICS;
}

bool MirrorReceiver::hasRoomForEffect() const
{
    // findChildren searches recursively, so trails under `traces` count here, unlike in
    // children(), which lists direct children only.
    return ink.findChildren<Graphic*>().size() < MAX_GRAPHICS;
}
