/*
 * Finds the frame that takes input and turns model strokes into pointer events on the stage. Each
 * position is followed by a step of virtual time, so the game sees a stroke spread over frames.
 * The frame's own checker says which kaku comes next, which makes NextStroke right for a
 * half-written letter too.
 */
#include "tests/harness/Handwriting.h"

#include "engine/view/Stage.h"
#include "tests/harness/Player.h"
#include "tests/support/EngineTest.h"

namespace Player {

LetterFrame* OpenFrame()
{
    LetterFrame* open = nullptr;
    for (const QQuickItem* square : FindAll(u"writingSquare"_s)) {
        auto* frame = square->parentItem()->property("logic").value<LetterFrame*>();
        // Subframes, empty frames and finished letters are passed over. If several frames qualify,
        // the last one found wins.
        if (frame && frame->IsDrawingEnabled && !frame->IsSubFrame() && frame->GetLetterPathChecker().HasLetter() &&
            !frame->GetLetterPathChecker().HasFinishedAllStrokes())
            open = frame;
    }
    return open;
}

LetterFrame& FindOpenFrame()
{
    if (!RunUntil(OpenFrame))
        throw std::runtime_error("No letter frame takes input");
    return *OpenFrame();
}

void WriteStroke(const LetterFrame& frame, const PenStroke& stroke, float speed)
{
    // The frame may be gone before the stroke is over.
    std::vector<QPointF> path;
    // Positions are fractions of the frame's width from its centre: on a frame 4 wide, (0.25, 0)
    // lies 1 to the right.
    for (const Vec2 position : PointerPositions(stroke, speed))
        path.push_back(Camera::Instance().WorldToStage(frame.GetPosition() + position * frame.MainFrameWidthPhys));

    Press(path.front());
    for (const QPointF position : path) {
        MoveTo(position);
        Step();
    }
    Release(path.back());
    Step();
}

PenStroke NextStroke(const LetterFrame& frame)
{
    const std::optional<LetterModel> model = LetterModel::Load(frame.GetLetter());
    if (!model)
        throw std::runtime_error("No model for " + frame.GetLetter().toStdString());
    return ModelStrokes(*model).at(frame.GetLetterPathChecker().GetCurrentKakuIndex());
}

void WriteNextKaku(const LetterFrame& frame)
{
    WriteStroke(frame, NextStroke(frame));
}

void WriteWrongStroke(const LetterFrame& frame)
{
    constexpr float LENGTH = 0.1f;
    const PenStroke right = NextStroke(frame);
    // Leaves the right starting point in the opposite direction: from (0, 0) with the next point
    // at (0.2, 0), it ends at (-0.1, 0).
    WriteStroke(frame, {right[0], right[0] + (right[0] - right[1]).Normalized() * LENGTH});
}

void WriteLetter(LetterFrame& frame)
{
    // Turns null if the frame is deleted, which a finished letter can bring about. It is tested
    // before each use of the frame in the loop.
    const QPointer<LetterFrame> watched(&frame);
    const LetterPathChecker& letter = frame.GetLetterPathChecker();
    // Misses made before this call are not held against it.
    const int misses = frame.GetPathDrawer().GetNumMisses();
    const int count = letter.GetNumTotalKakus() - letter.GetCurrentKakuIndex();
    for (int i = 0; i < count && watched && frame.IsDrawingEnabled; ++i) {
        WriteNextKaku(frame);
        if (watched && frame.GetPathDrawer().GetNumMisses() > misses)
            throw std::runtime_error("A stroke of " + frame.GetLetter().toStdString() + " was refused");
    }
}

} // namespace Player
