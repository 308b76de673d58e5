/*
 * Turns requests for guidance into traces on the model, emphasis on the drawn ink, and balloons.
 * Requests about the model's strokes are passed on to it, while balloons are created here and go
 * through `keepOffFrame`, which finds them room beside the paper. Balloons are held by QPointer,
 * as they may vanish on their own.
 */
#include "handwriting/frame/FrameHints.h"

#include "handwriting/frame/LetterFrame.h"
#include "handwriting/ink/InkDisplay.h"
#include "handwriting/ink/ModelDisplay.h"

using CoordConverter::ConvPhysPosToRelPos;

namespace {

/// The frame's paper reaches a 48th of its side beyond it.
constexpr float PAPER_SHARE = 25.0f / 24;

} // namespace

FrameHints::FrameHints(LetterFrame& frame, ModelDisplay& model, InkDisplay& ink) : frame(frame), model(model), ink(ink)
{
    // The callback keeps `this` and both references, so these hints, the frame and the ink must
    // live as long as the model can call it.
    model.Comments.OnShow = [this, &frame, &ink](const QString& text, const KakuGroup& kakus, Vec2 position) {
        ink.EmphasizeKakus(kakus);
        HintMessage* balloon = HintMessage::Create(&frame, text, ConvPhysPosToRelPos(position),
                                                   HintMessage::FrameType::Center, true, HintMessage::COMMENT_SIZE);
        // Placed before it opens, so that it does not jump aside once visible.
        keepOffFrame(*balloon, kakus);
        balloon->OpenOnStage();
    };
}

void FrameHints::ShowCorrectHeadPosAndStroke()
{
    model.ShowCorrectHeadPosAndStroke();
}

void FrameHints::ShowCorrectStroke(std::optional<Vec2> hanePos)
{
    // The balloon is left to the callback given to the trace; without a position the callback does
    // nothing.
    model.ShowCorrectStroke(StrokeTracer::TraceColor::RED, [this, hanePos] {
        if (hanePos)
            pointAt(*hanePos, u"HANE_IS_NEEDED_HERE"_s);
    });
}

void FrameHints::ShowCorrectEndPos()
{
    model.ShowCorrectEndPos();
}

void FrameHints::UpdateStrokeHint()
{
    model.UpdateStrokeHint();
}

void FrameHints::HideHeadPosHint()
{
    model.HideHeadPosHint();
}

void FrameHints::ShowAllCorrectStrokes()
{
    // The handler is looked up when the callback runs, so one set in the meantime is the one that
    // is called.
    model.ShowAllCorrectStrokes([this] { RunHandler(frame.GetPathDrawer().OnLetterDrawnHandler); });
}

void FrameHints::ShowNextStrokeHint(Vec2 position)
{
    pointAt(position, u"NEXT_STROKE_IS_HERE"_s);
}

bool FrameHints::ShowKakuCommentIfAny(int kakuNo)
{
    return model.Comments.ShowIfAny(kakuNo, frame.GetLetterPathChecker());
}

void FrameHints::ShowDrawnBushu(const LetterRadical& radical, bool isRaised)
{
    constexpr float RAISE = 0.08f;
    ink.EmphasizeKakus(radical.Kakus);
    // The strokes are emphasized in any case, but without a top position there is nowhere to put
    // the name, and no balloon is made.
    if (const std::optional<Vec2> top = frame.GetLetterPathChecker().GetKakuGroupTopPos(radical.Kakus)) {
        const Vec2 place = ConvPhysPosToRelPos(*top) + Vec2{0, isRaised ? RAISE : 0};
        keepOffFrame(*HintMessage::CreateAndShow(&frame, radical.Name, place, HintMessage::FrameType::Center, true),
                     radical.Kakus);
    }
}

void FrameHints::pointAt(Vec2 position, const QString& key)
{
    // One balloon points into the frame at a time: a new one takes the place of one still going.
    if (pointer)
        pointer->Destroy();
    pointer = HintMessage::CreateAndShow(&frame, key, ConvPhysPosToRelPos(position),
                                         HintMessage::FrameType::BottomCorner, false);
    keepOffFrame(*pointer);
    // Aimed after the balloon has been moved aside. `keepOffFrame` gets no strokes here and so
    // leaves the tail alone.
    pointer->PointAt({ConvPhysPosToRelPos(position)});
}

void FrameHints::keepOffFrame(HintMessage& balloon, const KakuGroup& kakus)
{
    // Half the paper's present width in world units: a side of 9.6 at scale 1 makes paper 10 wide,
    // so 5.
    const float half = frame.Surface()->Side * frame.GetFrameScale() * PAPER_SHARE / 2;
    QList<QRectF> taken;
    // Panel units become fractions of the panel, each axis by its own length: an x of 200 on a
    // panel 1000 wide is 0.2.
    for (const QRectF& rect : frame.TakenAroundFrame())
        taken << QRectF(rect.x() / CoordConverter::PanelWidth(), rect.y() / CoordConverter::PanelHeight(),
                        rect.width() / CoordConverter::PanelWidth(), rect.height() / CoordConverter::PanelHeight());
    // Balloons that are gone leave null pointers, which must be out before the loop asks each for
    // its body.
    standing.removeIf([](const QPointer<HintMessage>& other) { return !other; });
    for (const QPointer<HintMessage>& other : standing) {
        // A balloon placed a second time must not keep off itself.
        if (other != &balloon)
            taken << other->Body();
    }
    balloon.KeepOff(ConvPhysPosToRelPos(frame.GetPosition()),
                    {CoordConverter::ConvPhysWidthToRelWidth(half), CoordConverter::ConvPhysHeightToRelHeight(half)},
                    false, taken);
    standing << &balloon;
    QList<Vec2> ink;
    const LetterPathChecker& letter = frame.GetLetterPathChecker();
    // No strokes asked for means no ink to point at, so the letter is not consulted.
    for (const int index : kakus.empty() ? std::vector<int>{} : letter.GetStrokeIndexes(kakus)) {
        for (const Vec2 point : letter.GetStrokes()[index].GetCenterLine())
            ink << ConvPhysPosToRelPos(point);
    }
    if (!ink.isEmpty())
        balloon.PointAt(ink);
}
