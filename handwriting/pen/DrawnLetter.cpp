/*
 * Keeps the list of drawn segments and tells the two listeners after each change, first the
 * picture, then the mirror. Additions pass through append or addPoint and removals through
 * removeLast, so the list and the picture change in step. Points reach the mirror relative to the
 * centre, since the other frame lies elsewhere.
 */
#include "handwriting/pen/DrawnLetter.h"

namespace {

constexpr int SUB_DRAWN_PATH_INTERVAL = 3;

} // namespace

DrawnLetter::DrawnLetter(InkListener* ink, DrawingMirror* mirror, Vec2 center)
    : ink(ink), mirror(mirror), center(center)
{
}

void DrawnLetter::AddDrawnPath(bool isConnectedToPrev, bool isHaraiOrHane)
{
    DrawnSegment segment;
    segment.IsHaraiOrHane = isHaraiOrHane;
    if (isConnectedToPrev && !segments.empty())
        segment.JoinTo(segments.back());
    append(std::move(segment));
    if (mirror != nullptr)
        mirror->AddRemoteDrawnPath(isConnectedToPrev);
}

void DrawnLetter::AddPoint(const InkPoint& point)
{
    addPoint(point, true);
}

void DrawnLetter::AddCrossing(const InkPoint& point)
{
    // The count runs on across segments and is not reset when the letter is erased: crossings 1,
    // 4, 7 and so on are mirrored, wherever a segment begins.
    addPoint(point, numCrossings++ % SUB_DRAWN_PATH_INTERVAL == 0);
}

void DrawnLetter::AddHaneParticle()
{
    if (ink != nullptr && !segments.empty())
        ink->OnHaneSweetSpot();
    if (mirror != nullptr)
        mirror->AddRemoteHaneParticle();
}

void DrawnLetter::DuplicateLastDrawnPath()
{
    // With nothing drawn an empty segment is appended, so the number of segments still grows by
    // one.
    append(segments.empty() ? DrawnSegment{} : segments.back().MakeStandIn());
    if (mirror != nullptr)
        mirror->DuplicateLastRemoteDrawnPath();
}

void DrawnLetter::ResetLastDrawnPath()
{
    if (segments.empty())
        return;
    removeLast();
    if (mirror != nullptr)
        mirror->ResetRemoteLastDrawnPath();
}

void DrawnLetter::ClearDrawnPaths()
{
    while (!segments.empty())
        removeLast();
    if (mirror != nullptr)
        mirror->ClearAllRemoteDrawnPaths();
}

void DrawnLetter::append(DrawnSegment segment)
{
    segments.push_back(std::move(segment));
    if (ink != nullptr)
        ink->OnSegmentAdded(segments.back());
}

void DrawnLetter::addPoint(const InkPoint& point, bool isMirrored)
{
    if (segments.empty())
        return;
    // Without the check above, back() on an empty list would be undefined behaviour.
    segments.back().AddPoint(point);
    if (ink != nullptr)
        ink->OnLastSegmentChanged(segments.back());
    if (mirror != nullptr && isMirrored)
        mirror->AddRemotePoint({point.Position - center, point.Reference - center, point.PenWidth, point.IsExtended});
}

void DrawnLetter::removeLast()
{
    segments.pop_back();
    if (ink != nullptr)
        ink->OnLastSegmentRemoved();
}
