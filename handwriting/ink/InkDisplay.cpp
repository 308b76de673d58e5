#include "handwriting/ink/InkDisplay.h"

#include "core/media/SoundEffectManager.h"
#include "handwriting/ink/InkParticles.h"
#include "handwriting/ink/LineSegmentIndicator.h"

namespace {

constexpr Rgba CORRECT_FLASH{0, 1, 0};
constexpr Rgba BATTLE_FLASH{0, 0, 0};
constexpr Rgba BURN = Rgba::FromBytes(238, 120, 0);
constexpr Rgba ENERGY = Rgba::FromBytes(255, 255, 200);
constexpr float LAYOUT_MARK_SECONDS = 0.7f;
constexpr float LAYOUT_BAR_SHARE = 0.2f;

} // namespace

InkDisplay::InkDisplay(Graphic* parent, const LetterPathChecker& letter, const Setup& setup)
    : Graphic(parent), letter(letter), pen(std::make_shared<const PenTexture>(PenTexture::Load(setup.Pen))),
      placement(setup.Placement), frameWidth(setup.FrameWidth), isOnlineBattle(setup.IsOnlineBattle)
{
}

void InkDisplay::OnSegmentAdded(const DrawnSegment& segment)
{
    paths.push_back(new DrawnPath(this, pen, placement));
    paths.back()->Show(segment);
}

void InkDisplay::OnLastSegmentChanged(const DrawnSegment& segment)
{
    if (DrawnPath* path = lastPath())
        path->Show(segment);
}

void InkDisplay::OnLastSegmentRemoved()
{
    if (DrawnPath* path = lastPath()) {
        paths.pop_back();
        path->FadeOut();
    }
}

void InkDisplay::OnHaneSweetSpot()
{
    if (DrawnPath* path = lastPath())
        path->AddHaneParticle();
}

void InkDisplay::OnHaraiSweetSpot()
{
    if (DrawnPath* path = lastPath())
        path->StartHaraiParticle();
}

void InkDisplay::OnHaraiEnded()
{
    if (DrawnPath* path = lastPath())
        path->StopHaraiParticle();
}

void InkDisplay::OnKakuAccepted(int kakuIndex)
{
    if (isOnlineBattle)
        flash(kakuIndex, BATTLE_FLASH);
    else
        EmphasizeKakuGreen(kakuIndex);
}

void InkDisplay::EmphasizeKakuGreen(int kakuIndex)
{
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::CorrectShort);
    flash(kakuIndex, CORRECT_FLASH);
}

void InkDisplay::flash(int kakuIndex, Rgba color)
{
    for (DrawnPath* path : inkOf({kakuIndex + 1}))
        path->SpreadEmphasize(color);
}

void InkDisplay::EmphasizeKakus(const KakuGroup& group)
{
    for (DrawnPath* path : inkOf(group))
        path->BurnEmphasize(BURN);
}

void InkDisplay::OnLetterAligned(Vec2 centerOffset, float relativeSize)
{
    const Vec2 center = letter.GetCenterPos() + centerOffset * placement.Scale;
    const float side = frameWidth * relativeSize;
    const float bar = LAYOUT_BAR_SHARE * side;
    const auto mark = [&](Vec2 from, Vec2 to) {
        (new LineSegmentIndicator(this, InkParticles::GREEN))
            ->ShowPath(center + from, center + to, LAYOUT_MARK_SECONDS, frameWidth / letter.GetFrameWidth());
    };
    mark({-bar, 0}, {bar, 0});
    mark({0, -bar}, {0, bar});
    for (const Vec2 outward : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        const Vec2 corner = outward * (side / 2);
        mark(corner, corner - Vec2{outward.x * bar, 0});
        mark(corner, corner - Vec2{0, outward.y * bar});
    }
}

void InkDisplay::OnKakuGroupEarned(const KakuGroup& group)
{
    const std::vector<DrawnPath*> members = inkOf(group);
    if (members.empty())
        return;
    Vec2 sum;
    for (const DrawnPath* path : members)
        sum += path->GetStartPos() + path->GetEndPos();
    const Vec2 center = sum / (2 * static_cast<float>(members.size()));

    Handler shoot = [this, group, center] { RunHandler(OnEnergyBallReady, group, center); };
    for (DrawnPath* path : members)
        path->ShrinkToPointEmphasize(center, ENERGY, std::exchange(shoot, nullptr));
}

void InkDisplay::ShowTracers(int segment, float relativePos, float durationRatio)
{
    if (DrawnPath* path = pathAt(segment))
        path->ShowTracers(relativePos, durationRatio);
}

void InkDisplay::ShowEndMark(int segment, EndType end)
{
    if (DrawnPath* path = pathAt(segment))
        path->ShowLineSegmentOnEnd(end, frameWidth);
}

void InkDisplay::FadeAway(float seconds)
{
    for (DrawnPath* path : paths)
        path->FadeTo(0, seconds);
}

void InkDisplay::WriteModel()
{
    for (int index = 0; index < letter.GetNumTotalStrokes(); ++index)
        WriteModelSegment(index, 1);
}

void InkDisplay::WriteModelSegment(int index, float share)
{
    if (index < GetNumDrawnPaths())
        OnLastSegmentChanged(modelSegment(index, share));
    else
        OnSegmentAdded(modelSegment(index, share));
}

DrawnSegment InkDisplay::modelSegment(int index, float share) const
{
    const StrokePathChecker& stroke = letter.GetStrokes()[index];
    DrawnSegment segment;
    segment.IsHaraiOrHane = stroke.IsStrokeHarai || stroke.IsStrokeHane;
    if (stroke.IsConnectedToPrevStroke())
        segment.JoinTo(modelSegment(index - 1, 1));
    const auto numGates = static_cast<float>(std::ranges::count(stroke.GetGates(), false, &PathGate::IsExtended));
    long gatesLeft = std::lround(share * numGates);
    for (const PathGate& gate : stroke.GetGates()) {
        if (!gate.IsExtended && gatesLeft-- > 0)
            segment.AddPoint({gate.Center + gate.CenterOffset, gate.Center, gate.PenWidth});
    }
    return segment;
}

DrawnPath* InkDisplay::pathAt(int segment) const
{
    return segment >= 0 && segment < GetNumDrawnPaths() ? paths[segment] : nullptr;
}

std::vector<DrawnPath*> InkDisplay::inkOf(const KakuGroup& group) const
{
    std::vector<DrawnPath*> ink;
    for (const int segment : letter.GetStrokeIndexes(group)) {
        if (DrawnPath* path = pathAt(segment); path && !path->IsEmpty())
            ink.push_back(path);
    }
    return ink;
}
