#include "handwriting/ink/InkDisplay.h"

#include "core/media/SoundEffectManager.h"
#include "engine/look/Theme.h"
#include "handwriting/ink/ModelBrush.h"

namespace {

/// A right kaku glows in the colour of success, or in a battle in that of its writer.
constexpr float ACCEPTED_TINT_SECONDS = Theme::slowSeconds;
/// Praise for a well placed letter or for ends in line lasts a little longer, as the score that it pays rises.
constexpr float PRAISE_TINT_SECONDS = 2 * Theme::slowSeconds;
/// Parts that a hint points out stay marked while it is read.
constexpr float EMPHASIS_TINT_SECONDS = 1.6f;

} // namespace

InkDisplay::InkDisplay(Graphic* parent, const LetterPathChecker& letter, const Setup& setup)
    : Graphic(parent), letter(letter), pen(std::make_shared<const PenTexture>(PenTexture::Load(setup.Pen))),
      placement(setup.Placement), frameWidth(setup.FrameWidth), isOnlineBattle(setup.IsOnlineBattle), side(setup.Side)
{
}

void InkDisplay::OnSegmentAdded(const DrawnSegment& segment)
{
    // Pens were drawn for points 1.5 apart in a box 109 wide, the letter models' first spacing.
    constexpr float STAMP_STEP_SHARE = 1.5f / 109;
    // Decoration draws on a chance of its own, so that the pen never changes how the game goes, and a letter looks
    // the same each time it is written.
    if (paths.empty())
        decoration.Seed(qHash(letter.GetLetter()));
    auto* path = new DrawnPath(this, pen, placement, STAMP_STEP_SHARE * letter.GetFrameWidth(), decoration);
    const int index = GetNumDrawnPaths();
    // A hook grows out of the line that it ends, in every pen, as one shape.
    const bool isHook = index < letter.GetNumTotalStrokes() && letter.GetStrokes()[index].IsStrokeHane;
    if (DrawnPath* previous = lastPath(); previous && (pen->IsContinuous || isHook) && segment.HasJunction())
        previous->ContinueWith(path);
    paths.push_back(path);
    path->SetLetterInk(&paths);
    path->SetIsDot(ModelBrush::IsDotAt(letter, index));
    path->SetIsHook(isHook);
    const bool isCarriedOn =
        index + 1 < letter.GetNumTotalStrokes() && letter.GetStrokes()[index + 1].IsConnectedToPrevStroke();
    path->SetIsCarriedOn(isCarriedOn);
    path->SetIsCarriedIntoHook(isCarriedOn && letter.GetStrokes()[index + 1].IsStrokeHane);
    path->Show(segment);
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
        for (DrawnPath* earlier : paths)
            earlier->StopContinuingWith(path);
        path->FadeOut();
    }
}

void InkDisplay::OnHaneSweetSpot()
{
    if (DrawnPath* path = lastPath())
        path->AddHaneParticle(shown(Theme::gold));
}

void InkDisplay::OnHaraiSweetSpot()
{
    if (DrawnPath* path = lastPath())
        path->StartHaraiParticle(shown(Theme::gold));
}

void InkDisplay::OnHaraiEnded()
{
    if (DrawnPath* path = lastPath())
        path->StopHaraiParticle();
}

void InkDisplay::OnKakuAccepted(int kakuIndex)
{
    if (isOnlineBattle)
        tint(inkOf({kakuIndex + 1}), shown(Theme::blue), ACCEPTED_TINT_SECONDS);
    else
        EmphasizeKakuGreen(kakuIndex);
}

void InkDisplay::EmphasizeKakuGreen(int kakuIndex)
{
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::CorrectShort);
    tint(inkOf({kakuIndex + 1}), shown(Theme::green), ACCEPTED_TINT_SECONDS);
}

void InkDisplay::EmphasizeKakus(const KakuGroup& group)
{
    // Long enough to read the balloon beside it by. The gold holds whole and goes back in a blink, as every tint does:
    // a slow fade would show the olive and brown that lie between gold and the ink.
    tint(inkOf(group), shown(Theme::gold), EMPHASIS_TINT_SECONDS, DrawnPath::TintKind::Hint);
}

void InkDisplay::OnLetterAligned(Vec2 /*centerOffset*/, float /*relativeSize*/)
{
    // The whole letter is praised on itself rather than with marks around it, which would float over the paper.
    tint({paths.begin(), paths.end()}, shown(Theme::gold), PRAISE_TINT_SECONDS, DrawnPath::TintKind::Praise);
}

void InkDisplay::tint(const std::vector<DrawnPath*>& ink, Rgba color, float seconds, DrawnPath::TintKind kind)
{
    // The letter shows one feedback at a time, the newest: the green of a stroke just accepted gives way to the gold of
    // praise or of a hint, on the strokes lit and on the others, and their gold to the green of the next stroke,
    // rather than either standing beside the other. Praise that comes with a stroke's green, as it does, keeps its
    // place.
    if (ink.empty() || (kind == DrawnPath::TintKind::Feedback && std::ranges::any_of(ink, &DrawnPath::IsPraised)))
        return;
    for (DrawnPath* path : paths) {
        if (std::ranges::find(ink, path) == ink.end())
            path->EndTintUnlike(color);
    }
    for (DrawnPath* path : ink)
        path->Tint(color, seconds, kind);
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

    // A copy of the kakus leaves them for the ball in praise's gold, the only tint on the letter while it flies.
    for (DrawnPath* path : paths)
        path->EndTintUnlike(shown(Theme::gold));
    Handler shoot = [this, group, center] { RunHandler(OnEnergyBallReady, group, center); };
    for (DrawnPath* path : members)
        path->ShrinkToPointEmphasize(center, shown(Theme::gold), std::exchange(shoot, nullptr));
}

void InkDisplay::ShowTracers(int segment, float /*relativePos*/, float durationRatio)
{
    // The whole stroke takes the gold, wherever along it the mark was earned, for as long as a tracer would take
    // to run over it.
    constexpr float TRACER_SECONDS_PER_POINT = 0.005f;
    if (segment < 0 || segment >= letter.GetNumTotalStrokes())
        return;
    const float points = letter.GetStrokes()[segment].GetPacePointCount();
    tint(praisedInkOf(segment), shown(Theme::gold),
         points * TRACER_SECONDS_PER_POINT * durationRatio + Theme::slowSeconds, DrawnPath::TintKind::Praise);
}

void InkDisplay::ShowEndMark(int segment, EndType /*end*/)
{
    tint(praisedInkOf(segment), shown(Theme::gold), PRAISE_TINT_SECONDS, DrawnPath::TintKind::Praise);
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

std::vector<DrawnPath*> InkDisplay::kakuInkOf(int segment) const
{
    // A kaku that turns is drawn in several segments, and is still one stroke to the eye.
    const int kakuIndex = letter.GetKakuIndexFromStrokeIndex(segment);
    if (kakuIndex >= 0)
        return inkOf({kakuIndex + 1});
    DrawnPath* path = pathAt(segment);
    return path ? std::vector{path} : std::vector<DrawnPath*>{};
}

std::vector<DrawnPath*> InkDisplay::praisedInkOf(int segment) const
{
    // Praise lights the kaku just written, which earned it. The strokes that it meets or lines up with keep their ink:
    // lit again at every new stroke, they would leave most of the letter gold, and the new stroke would lie dark
    // across them.
    const int newest = letter.GetKakuIndexFromStrokeIndex(GetNumDrawnPaths() - 1);
    if (letter.GetKakuIndexFromStrokeIndex(segment) != newest)
        return {};
    return kakuInkOf(segment);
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
