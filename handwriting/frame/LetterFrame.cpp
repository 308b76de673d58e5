#include "handwriting/frame/LetterFrame.h"

#include "engine/Log.h"
#include "engine/view/PointerInput.h"
#include "handwriting/frame/FrameHints.h"
#include "handwriting/frame/FrameReporter.h"
#include "handwriting/frame/MirrorReceiver.h"
#include "handwriting/ink/InkDisplay.h"
#include "handwriting/ink/ModelDisplay.h"

namespace {

constexpr float NO_INPUT_TIME_THRESHOLD = 7;
constexpr float BATTLE_TRACE_SPEED = 0.5f;
constexpr float INK_FADE_SECONDS = 0.2f;
// In half sides of the frame.
constexpr float ZONE_TOP = 1.2f;
constexpr float ZONE_WITH_MARGIN = 1.35f;
/// No frame is narrower, or wider than the camera's view is high.
constexpr float MIN_SENDER_FRAME_WIDTH = 4;
constexpr float MAX_SENDER_FRAME_WIDTH = 2 * Camera::ORTHOGRAPHIC_SIZE;

/// Another's small frame shows their strokes in their side's plain brush, whatever pen they own: at its size only
/// clean strokes read.
QString penOf(const FrameSetup& setup)
{
    switch (setup.Drawer) {
    case DrawerType::Opponent: return u"OpponentsInk"_s;
    case DrawerType::Stranger: return u"StrangersInk"_s;
    default: return setup.Pen;
    }
}

/// Its praise and marks too take that brush's colour: the other side's frame shows no colour but its side's.
std::optional<Rgba> sideOf(const FrameSetup& setup)
{
    if (setup.Drawer != DrawerType::Opponent && setup.Drawer != DrawerType::Stranger)
        return std::nullopt;
    return PenTexture::Load(penOf(setup)).LineRendererStartColor;
}

} // namespace

struct LetterFrame::Parts {
    Parts(LetterFrame& frame, const FrameSetup& setup)
        : letter(frame.DrawingModePositionPhys, frame.MainFrameWidthPhys), model(frame.Surface(), letter, setup.Mirror),
          ink(frame.Surface(), letter,
              {penOf(setup), frame.inkPlacement(), frame.Surface()->Side, setup.IsOnlineBattle, sideOf(setup)}),
          hints(frame, model, ink), reporter(frame, frame.Host(), ink),
          drawer(letter, {ink, hints, reporter, reporter, setup.Mirror}, PenSettings::Current(),
                 {setup.IsOnlineBattle, setup.IsInvisibleSender}),
          receiver(letter, drawer, ink)
    {
    }

    LetterPathChecker letter;
    ModelDisplay model;
    InkDisplay ink;
    FrameHints hints;
    FrameReporter reporter;
    PathDrawer drawer;
    MirrorReceiver receiver;
};

LetterFrame::LetterFrame(QObject* parent) : AnswerInputFrame(parent) {}

LetterFrame::~LetterFrame() = default;

void LetterFrame::Setup(const FrameSetup& frameSetup)
{
    AnswerInputFrame::Setup(frameSetup);
    AddGuideLines();
    parts = std::make_unique<Parts>(*this, setup);
    parts->model.SetStrokeTraceSpeed(setup.IsOnlineBattle ? BATTLE_TRACE_SPEED : 1);
    parts->model.SetActive(!IsSubFrame());

    if (setup.Writer && !IsSubFrame()) {
        auto* object = dynamic_cast<QObject*>(setup.Writer);
        writerLife = object ? object : this;
    }
}

InkPlacement LetterFrame::inkPlacement()
{
    if (!IsSubFrame())
        return {};
    const FrameBattle* battle = Host().GetFrameBattle();
    const float announced = battle ? battle->GetSenderFrameWidthPhys() : 0;
    const bool isPlausible = announced >= MIN_SENDER_FRAME_WIDTH && announced <= MAX_SENDER_FRAME_WIDTH;
    return {DrawingModePositionPhys, Surface()->Side / (isPlausible ? announced : MainFrameWidthPhys)};
}

FrameWriter* LetterFrame::writer() const
{
    return writerLife ? setup.Writer : nullptr;
}

PathDrawer& LetterFrame::GetPathDrawer()
{
    return parts->drawer;
}

const LetterPathChecker& LetterFrame::GetLetterPathChecker() const
{
    return parts->letter;
}

DrawingMirror& LetterFrame::GetMirrorReceiver()
{
    return parts->receiver;
}

bool LetterFrame::SetLetter(const QString& kanji)
{
    letterToDraw = kanji;
    // A writer goes from frame to frame, to whichever was last given a letter.
    if (writer()) {
        writer()->SetPathDrawer(parts->drawer, *this);
        writer()->SetCorrectLetter(kanji);
    }
    return LetterModel::Exists(kanji);
}

void LetterFrame::BuildLetter()
{
    // A sub frame keeps its ink: the other side may have started before this frame arrived.
    if (IsSubFrame())
        parts->letter.SetLetter(letterToDraw);
    else
        parts->drawer.SetLetter(letterToDraw);
    parts->model.Reset();
}

void LetterFrame::OnShiftToDrawingPosEnded()
{
    BuildLetter();
    AnswerInputFrame::OnShiftToDrawingPosEnded();
}

void LetterFrame::ShiftToPlateMode(float seconds, bool keepPaths, bool isStaying)
{
    AnswerInputFrame::ShiftToPlateMode(seconds, keepPaths, isStaying);
    parts->model.HideHeadPosHint();
    parts->model.RemoveAllStrokeTracers();
    parts->receiver.RemoveAllStrokeTraceParticles();
    if (!keepDrawnPaths)
        parts->ink.FadeAway(INK_FADE_SECONDS);
}

void LetterFrame::OnFrameStowed()
{
    PlayStowParticle();
    AnswerInputFrame::OnFrameStowed();
}

void LetterFrame::EnableAnswerInput()
{
    // A dialog may have opened in the middle of a stroke, whose end the drawer then never saw.
    if (!IsDrawingEnabled && !writer() && parts->drawer.IsDrawing())
        parts->drawer.HandlePointer({}, false);
    AnswerInputFrame::EnableAnswerInput();
    if (!IsSubFrame())
        Log::Info(u"Ready to write:"_s + GetLetter());
    if (writer())
        writer()->Activate();
}

void LetterFrame::DisableAnswerInput()
{
    AnswerInputFrame::DisableAnswerInput();
    if (writer())
        writer()->DeActivate();
    if (std::exchange(isGazing, false))
        emit gazeReleased();
}

void LetterFrame::ShowHint(bool isPermanent, bool showLetterShape, StrokeTracer::TraceColor color)
{
    elapsedTimeSinceLastInput = 0;
    if (!parts->letter.HasLetter())
        return;
    if (showLetterShape)
        parts->model.ShowAllStrokeShape(isPermanent, true, false);
    if (!isPermanent) {
        parts->model.ShowCorrectStroke(color);
        parts->drawer.IncrementMissedScore();
    }
}

void LetterFrame::HideHint()
{
    parts->model.HideAllStrokeShape();
}

void LetterFrame::OnKakuWon(int questionKakuIndex)
{
    if (const std::optional<int> kakuIndex = parts->drawer.ToOwnKakuIndex(questionKakuIndex))
        parts->ink.EmphasizeKakuGreen(*kakuIndex);
}

void LetterFrame::Update(float seconds)
{
    if (!IsDrawingEnabled || IsSubFrame() || IsInvisibleSender() || ParamTable::Instance().IsMyBdMode)
        return;
    elapsedTimeSinceLastInput += seconds;
    if (setup.IsOnlineBattle && elapsedTimeSinceLastInput > NO_INPUT_TIME_THRESHOLD)
        ShowHint(false, false, StrokeTracer::TraceColor::BLUE);

    const PointerInput& pointer = PointerInput::Instance();
    if (pointer.FrameSamples().empty())
        handlePointer({pointer.Position(), pointer.IsDown(), pointer.Kind()});
    for (const PointerSample& sample : pointer.FrameSamples()) {
        // A sample may finish the letter, and the screen then takes the input away.
        if (IsDrawingEnabled && !IsDestroyed())
            handlePointer(sample);
    }
}

void LetterFrame::handlePointer(const PointerSample& sample)
{
    const auto [position, isDown, kind] = sample;
    // A hand may rest on the screen while the stylus writes, so their samples come mixed.
    bool& wasDown = kind == PointerKind::Finger ? wasFingerDown : wasPointerDown;
    if (isDown && !wasDown) {
        IsPenDetected = IsPenDetected || kind == PointerKind::Stylus;
        if (kind == PointerKind::Finger)
            countPress();
    }
    wasDown = isDown;

    // With a pen in hand, a finger on the screen is the hand that holds it: it neither writes nor ends a stroke.
    if (IsPenOnlyMode && kind == PointerKind::Finger)
        return;
    const bool isWriting = isDown && IsMouseInDraggableZone(position, true) && !IsMouseCloseToAnyButton(position);
    if (isWriting) {
        elapsedTimeSinceLastInput = 0;
        emit gazeMoved((position - GetPosition()) / (MainFrameWidthPhys / 2));
    } else if (isGazing) {
        emit gazeReleased();
    }
    isGazing = isWriting;
    parts->drawer.HandlePointer(position, isWriting);
}

void LetterFrame::countPress()
{
    const int before = touchDetectionCount++;
    if (before == 2 || (before >= 3 && (before - 3) % 5 == 0))
        IsContinuousTouchDetected = true;
}

bool LetterFrame::IsMouseInDraggableZone(Vec2 position, bool addMargin) const
{
    const Vec2 offset = (position - GetPosition()) / (MainFrameWidthPhys / 2);
    const float reach = addMargin ? ZONE_WITH_MARGIN : 1;
    return offset.y <= ZONE_TOP && offset.y >= -reach && std::abs(offset.x) <= reach;
}

bool LetterFrame::IsMouseCloseToAnyButton(Vec2 position)
{
    if (Host().IsOnAnyButton(position))
        return true;
    const float radius = CoordConverter::ConvRelWidthToPhysWidth(Host().GetButtonWidthRel()) / 2;
    for (const Vec2 corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
        if (Distance(position, GetPosition() + corner * (MainFrameWidthPhys / 2)) < radius)
            return true;
    }
    return Host().IsCloseToAnyStrangerButton(position);
}
