#include "play/opponent/strangers/FloatingStrangerAvatarButton.h"

#include "play/battle/displays/NamePlate.h"
#include "play/opponent/BD.h"
#include "play/quiz/QuestionPanel.h"

#include <numbers>

namespace {

constexpr float STRANGERS_FRAME_DEPLOY_TRANSITION_TIME = 0.5f;
constexpr float STRANGER_FRAME_DISPLAY_TIME = 2;
constexpr float REMOVAL_DELAY = 0.5f;
constexpr float MIN_DURATION = 11;
constexpr float MAX_DURATION = 15;
constexpr int DEPLOYED_SORTING_ORDER = 100;
// In sides of the stranger's frame.
constexpr float WOBBLE = 0.05f;
constexpr QSizeF NAME_PLATE_SIZE{0.8, 0.3};
/// Below the frame, clear of its ink, and beside the face.
constexpr QPointF NAME_PLATE_OFFSET{0.12, 0.7};
/// How far the face steps left of the frame's centre, in its sides: its bubble, 0.7 of a side, clear of the paper.
constexpr float FACE_STEP = 0.5f + 0.35f + 0.05f;
constexpr QSizeF BLOCKER_SIZE{1.2, 1.2};
/// The least room between the name tag and the screen's foot, in panel units.
constexpr qreal SCREEN_EDGE = 12;

const QString DRIFT = u"drift"_s;

QRectF centered(QPointF center, QSizeF size)
{
    return {center - QPointF(size.width(), size.height()) / 2, size};
}

} // namespace

FloatingStrangerAvatarButton::FloatingStrangerAvatarButton(QuestionPanel& questionPanel, QObject* parent)
    : PushButton(parent), panel(questionPanel), blankIndex(panel.Cycle->Plate()->CurrentMyBlankIndex),
      side(panel.Layouter.GetFrameWidthPhys(true)), strangersBd(new BD(panel.GetCourseParam(), BdRole::Stranger, this))
{
    SetSortingLayer(SortingLayer::DrawContents);
    avatar->Setup();
    avatar->LoadAndApplyParts(*strangersBd);
    OnClickedHandler = [this] { createAndDeployStrangersLetterFrame(); };
    Hide();
}

void FloatingStrangerAvatarButton::AppearAndDrift()
{
    const Vec2 reach = CoordConverter::ConvRelPosToPhysPos(panel.Layouter.GetStrangerDriftRel());
    const Vec2 centre = panel.Layouter.GetCenterOffsetPhys(true) - Vec2{0, WOBBLE * side};
    position = centre - reach;
    emit moved();
    drift(centre + reach, Random::Instance().Range(MIN_DURATION, MAX_DURATION), WOBBLE * side, Easing::Linear,
          [this] { Leave(); });
    Appear();
}

void FloatingStrangerAvatarButton::drift(Vec2 end, float seconds, float wobble, Easing easing, Handler onArrived)
{
    const float swing = static_cast<float>(Random::Instance().Range(2, 5)) * std::numbers::pi_v<float>;
    // It wobbles across its way.
    const Vec2 across = Distance(position, end) > 0
                            ? Vec2{position.y - end.y, end.x - position.x} / Distance(position, end)
                            : Vec2{0, 1};
    const auto move = [this, start = position, end, wobble, swing, across](float t) {
        position = Lerp(start, end, t) + across * (wobble * std::sin(swing * t));
        emit moved();
    };
    Tween(DRIFT, seconds, easing, move, std::move(onArrived));
}

bool FloatingStrangerAvatarButton::Covers(Vec2 worldPosition) const
{
    return !isLeaving && (Distance(worldPosition, position) < side / 2 ||
                          blockedArea.contains(Camera::Instance().WorldToStage(worldPosition)));
}

void FloatingStrangerAvatarButton::createAndDeployStrangersLetterFrame()
{
    if (IsDeployed() || isLeaving || !panel.Cycle->Plate())
        return;
    DisableInteraction();
    emit deploying();

    strangersLetterFrame = createVisibleFrame();
    strangersBdLetterFrame =
        strangersBd->CreateHiddenFrame(panel, blankIndex, strangersLetterFrame->GetMirrorReceiver(), [this] {
            Invoke(u"FadeOutStrangersLetterFrame"_s, STRANGER_FRAME_DISPLAY_TIME, [this] { Leave(); });
        });
    strangersLetterFrame->SetLetter(strangersBdLetterFrame->GetLetter());
    strangersLetterFrame->ShiftToDrawingMode(STRANGERS_FRAME_DEPLOY_TRANSITION_TIME);
    strangersBdLetterFrame->ShiftToDrawingMode(STRANGERS_FRAME_DEPLOY_TRANSITION_TIME);

    SetSortingLayer(SortingLayer::DrawContents, DEPLOYED_SORTING_ORDER);
    Shrink();
    // The face steps beside the frame's left side, clear of its paper and strokes; above it in the column beside mine.
    const Vec2 step = panel.Layouter.IsStrangerBeside() ? Vec2{0, -FACE_STEP * side} : Vec2{FACE_STEP * side, 0};
    drift(position - step, STRANGERS_FRAME_DEPLOY_TRANSITION_TIME, 0, Easing::Smooth);
}

LetterFrame* FloatingStrangerAvatarButton::createVisibleFrame()
{
    FrameSetup setup;
    setup.Drawer = DrawerType::Stranger;
    setup.Plate = panel.Cycle->Plate();
    setup.BlankIndex = blankIndex;
    setup.Writer = strangersBd;

    // The frame opens where the button is, on the lane itself in the column beside mine, where the button's wobble
    // across it would take the frame into the margin from my paper; the next stranger still drifts along the same lane.
    const Vec2 lane = panel.Layouter.GetCenterOffsetRel(true);
    Vec2 at = CoordConverter::ConvPhysPosToRelPos(position);
    if (panel.Layouter.IsStrangerBeside())
        at.x = lane.x;
    panel.Layouter.SetSubFrameCenterOffsetRel(at);
    LetterFrame* frame = panel.Cycle->CreateLetterFrame(setup);
    panel.Layouter.SetSubFrameCenterOffsetRel(lane);

    connect(frame, &LetterFrame::shown, this, &FloatingStrangerAvatarButton::onStrangersLetterFrameShown);
    connect(frame, &LetterFrame::stowed, this, [this, frame] {
        frame->Destroy();
        Destroy();
    });
    return frame;
}

void FloatingStrangerAvatarButton::onStrangersLetterFrameShown()
{
    const QPointF center = Camera::Instance().WorldToStage(strangersLetterFrame->GetPosition());
    namePlate = panel.Show(new NamePlate(this, Theme::green));
    QRectF tag = centered(center + NAME_PLATE_OFFSET * StageSide(), NAME_PLATE_SIZE * StageSide());
    // Under a frame low on the screen the tag rises onto the frame's foot rather than run off the screen.
    tag.moveBottom(std::min(tag.bottom(), static_cast<qreal>(panel.GetPanelHeight()) - SCREEN_EDGE));
    namePlate->SetArea(tag);
    namePlate->SetName(strangersBd->GetName());
    namePlate->Appear();
    Set(blockedArea, centered(center, BLOCKER_SIZE * StageSide()));
}

void FloatingStrangerAvatarButton::Leave()
{
    if (std::exchange(isLeaving, true))
        return;
    DisableInteraction();
    if (IsDeployed()) {
        fadeOutStrangersLetterFrame();
        return;
    }
    Disappear();
    Invoke(u"removeSelf"_s, REMOVAL_DELAY, [this] { Destroy(); });
}

void FloatingStrangerAvatarButton::fadeOutStrangersLetterFrame()
{
    if (strangersBdLetterFrame)
        strangersBdLetterFrame->Destroy();
    strangersLetterFrame->ShiftToPlateMode(QuestionCycle::FRAME_STOW_TRANSITION_TIME, false, true);
    if (namePlate)
        namePlate->Disappear();
    DisappearAfterShrink();
}

QPointF FloatingStrangerAvatarButton::StageCenter() const
{
    return Camera::Instance().WorldToStage(position);
}

float FloatingStrangerAvatarButton::StageSide() const
{
    return side * Camera::Instance().PanelUnitsPerWorldUnit();
}
