/*
 * Places an answer frame and moves it between two poses, small on its blank and full size where it
 * is written on. `Setup` works out both places; after that a jump hands its pose to `setPose` at
 * once, while a shift has `shiftTo` feed it blended poses step by step. The surface keeps its
 * centre and side throughout, and only the pose tells where and how large it appears. An animated
 * arrival ends in a virtual method that sets the state, runs the handler and then emits the
 * signal.
 */
#include "handwriting/frame/AnswerInputFrame.h"

#include "core/media/SoundEffectManager.h"
#include "core/media/SpriteManager.h"
#include "core/settings/SettingManager.h"
#include "core/tools/ToolManager.h"
#include "handwriting/frame/GuideLines.h"
#include "handwriting/ink/InkParticles.h"

namespace {

constexpr float PLATE_MODE_GUIDE_OPACITY = 0.8f;
constexpr float DRAWING_MODE_GUIDE_OPACITY = 0.2f;
constexpr int NUM_MAIN_FRAME_DASHES = 36;
constexpr int NUM_SUB_FRAME_DASHES = 24;
constexpr float CORRECT_CIRCLE_SHARE = 0.9f;
const QString SHIFT = u"shift"_s;

} // namespace

AnswerInputFrame::AnswerInputFrame(QObject* parent) : SceneObject(parent), surface(new DrawSurface(this))
{
    SetSortingLayer(SortingLayer::DrawContents, ParamTable::DRAW_CONTENTS_SORTING_ORDER_DRAWN_PATH);
}

void AnswerInputFrame::Setup(const FrameSetup& frameSetup)
{
    // Comes first, since `IsSubFrame` reads the drawer from it and decides which of the layouter's
    // places and widths apply.
    setup = frameSetup;
    MainFrameWidthPhys = setup.Layouter->GetMainFrameWidth();
    surface->Center = DrawingModePositionPhys = setup.Layouter->GetCenterOffsetPhys(IsSubFrame());
    surface->Side = setup.Layouter->GetFrameWidthPhys(IsSubFrame());

    const BlankPlace blank = setup.Plate ? setup.Plate->GetBlankPosAndSizeRel(setup.BlankIndex) : BlankPlace{};
    plateModePositionPhys = CoordConverter::ConvRelPosToPhysPos(blank.CenterRel);
    // Relative to the full-size surface, so the side must be set by now: a blank 2 world units
    // wide under a surface of 8 gives 0.25. Without a plate the blank has size 0.
    plateModeScale = CoordConverter::ConvRelWidthToPhysWidth(blank.SizeRel) / surface->Side;

    paperType = choosePaperType();
    if (!setup.IsInvisibleSender)
        paperPicture = SpriteManager::GetLetterFrameBase(paperType);
    if (setup.IsOnlineBattle)
        cornerTagPicture =
            IsSubFrame() ? SpriteManager::GetLetterFrameCornerTagRed() : SpriteManager::GetLetterFrameCornerTagBlue();
    IsPenOnlyMode = SettingManager::Instance().IsPenOnlyMode();
    SetPlateMode();
    emit changed();
    // Last, so that the plate receives a frame already stowed on its blank, which can take
    // `UpdatePlateModePosition` at once.
    if (setup.Plate)
        setup.Plate->AttachLetterFrame(setup.Drawer, setup.BlankIndex, *this);
}

QString AnswerInputFrame::choosePaperType()
{
    // Another's small frame is plain paper, on which their strokes read at its size; only mine wears my paper.
    if (IsSubFrame())
        return ToolManager::DEFAULT_PAPER_TYPE_NAME;
    return ToolManager::Instance().GetActiveToolType(ToolCategory::Paper).Type;
}

void AnswerInputFrame::AddGuideLines()
{
    // Needs the paper type that `Setup` has chosen. New lines get their opacity and scale only
    // with the next `setPose`.
    if (setup.IsInvisibleSender || !GuideLines::SuitPaper(paperType))
        return;
    guideLines = new GuideLines(surface, IsSubFrame() ? NUM_SUB_FRAME_DASHES : NUM_MAIN_FRAME_DASHES);
}

void AnswerInputFrame::SetPlateMode()
{
    // A shift still under way would go on overwriting the pose and then report an arrival. The
    // jump itself runs no handler and emits neither `shown` nor `stowed`.
    CancelInvoke(SHIFT);
    IsDrawingEnabled = false;
    // The dashes show only on a blank that has been written in.
    Pose unwritten = platePose();
    unwritten.GuideOpacity = 0;
    setPose(unwritten);
    Set(frameState, FrameState::STOWED);
}

void AnswerInputFrame::SetDrawingMode()
{
    CancelInvoke(SHIFT);
    IsDrawingEnabled = true;
    setPose(drawingPose());
    Set(frameState, FrameState::DEPLOYED);
}

void AnswerInputFrame::ShiftToDrawingMode(float seconds)
{
    BringToFront();
    Set(showsInkWhileHeld, false);
    // Input is not opened here but on arrival, and then only for a `Main` frame.
    shiftTo(&AnswerInputFrame::drawingPose, seconds, [this] { OnShiftToDrawingPosEnded(); });
    Set(frameState, FrameState::DEPLOYING);
}

void AnswerInputFrame::OnShiftToDrawingPosEnded()
{
    // The circle is a little smaller than the writing square: a side of 0.5 of the screen's width
    // gives 0.45. A `Stranger` frame passes no layout on.
    const float circleWidth = CORRECT_CIRCLE_SHARE * CoordConverter::ConvPhysWidthToRelWidth(surface->Side);
    const Vec2 circleOffset = CoordConverter::ConvPhysPosToRelPos(DrawingModePositionPhys);
    if (setup.Drawer == DrawerType::Opponent) {
        Host().SetSubCorrectCircleLayout(circleWidth, circleOffset);
    } else if (setup.Drawer == DrawerType::Main) {
        Host().SetMainCorrectCircleLayout(circleWidth, circleOffset);
        EnableAnswerInput();
    }
    // Ahead of the handler, which may well start the next shift.
    Set(frameState, FrameState::DEPLOYED);
    RunHandler(OnFrameShownHandler);
    emit shown();
}

void AnswerInputFrame::ShiftToPlateMode(float seconds, bool keepPaths, bool isStaying)
{
    // Must be settled before the shift begins, because `platePose` reads it at each step to choose
    // whether the dashes end visible or at 0.
    keepDrawnPaths = keepPaths && !setup.IsInvisibleSender;
    DisableAnswerInput();
    // Overwrites the blank's place, so the frame remains here when stowed until
    // `UpdatePlateModePosition` brings a new one.
    if (isStaying)
        plateModePositionPhys = DrawingModePositionPhys;
    shiftTo(&AnswerInputFrame::platePose, seconds, [this] { OnFrameStowed(); });
    Set(frameState, FrameState::STOWING);
}

void AnswerInputFrame::OnFrameStowed()
{
    Set(frameState, FrameState::STOWED);
    RunHandler(OnFrameStowedHandler);
    emit stowed();
}

void AnswerInputFrame::PlayStowParticle()
{
    constexpr int COUNT = 26;
    constexpr float SPEED = 20;
    constexpr float SIZE_SHARE = 0.42f;

    // Outside an online battle the sparks fly even when the paths are not kept; in one, dropped
    // paths mean no sparks.
    if (setup.Drawer == DrawerType::Stranger || (setup.IsOnlineBattle && !keepDrawnPaths) || setup.IsInvisibleSender)
        return;
    const Rgba color = !setup.IsOnlineBattle ? InkParticles::GREEN
                       : IsSubFrame()        ? InkParticles::RED
                                             : InkParticles::BLUE;
    auto* sparks = new ParticleEmitter(surface, InkParticles::Sparks(color, SPEED));
    sparks->Burst(surface->Center, SIZE_SHARE * surface->Side, COUNT);
    sparks->Finish();
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Attach);
}

void AnswerInputFrame::UpdatePlateModePosition(Vec2 relativePosition)
{
    plateModePositionPhys = CoordConverter::ConvRelPosToPhysPos(relativePosition);
    // Only a stowed frame is moved directly. One on its way to the blank picks up the new place at
    // its next step, and a deployed one keeps it for its next stowing.
    if (frameState == FrameState::STOWED) {
        pose.Position = plateModePositionPhys;
        emit moved();
    }
}

AnswerInputFrame::Pose AnswerInputFrame::platePose() const
{
    return {plateModePositionPhys, plateModeScale, 0, keepDrawnPaths ? PLATE_MODE_GUIDE_OPACITY : 0};
}

AnswerInputFrame::Pose AnswerInputFrame::drawingPose() const
{
    // Scale 1 is the surface's own side, which `Setup` took from the layouter for this very place.
    return {DrawingModePositionPhys, 1, 1, DRAWING_MODE_GUIDE_OPACITY};
}

void AnswerInputFrame::setPose(const Pose& newPose)
{
    pose = newPose;
    if (guideLines)
        guideLines->SetLook(pose.GuideOpacity, pose.Scale);
    emit moved();
}

// The target is asked for anew at every step, as a blank may move while its frame is on the way.
void AnswerInputFrame::shiftTo(Pose (AnswerInputFrame::*target)() const, float seconds, Handler onArrived)
{
    // The start is copied once, so a shift that interrupts another sets out from wherever the
    // frame stands. From scale 1 to 0.2, the blend at t = 0.5 is 0.6.
    const auto apply = [this, target, from = pose](float t) {
        const Pose to = (this->*target)();
        setPose({Lerp(from.Position, to.Position, t), Lerp(from.Scale, to.Scale, t),
                 Lerp(from.BackgroundOpacity, to.BackgroundOpacity, t), Lerp(from.GuideOpacity, to.GuideOpacity, t)});
    };
    Tween(SHIFT, seconds, Easing::Smooth, apply, std::move(onArrived));
}

float AnswerInputFrame::StageSide() const
{
    // The full side, without the pose's scale, which the view gets as a property of its own.
    return surface->Side * Camera::Instance().PanelUnitsPerWorldUnit();
}

QPointF AnswerInputFrame::StageCenter() const
{
    return Camera::Instance().WorldToStage(pose.Position);
}
