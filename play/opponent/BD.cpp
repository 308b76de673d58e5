/*
 * Runs a computer player on the frame clock: Update gathers time and passes it to the writer in
 * ticks while the attached frame accepts drawing. CreateHiddenFrame prepares the frame to write in
 * and the one to watch, and SetPathDrawer links the writer to a frame's drawer and checker. Emotes
 * for every occasion go through sendEmotes, which decides whether they may go out.
 */
#include "play/opponent/BD.h"

#include "play/quiz/QuestionPanel.h"

namespace {
const QString EMOTE = u"emote"_s;
}

BD::BD(const CourseParam& course, BdRole role, QObject* parent)
    : SceneObject(parent), identity(BdIdentity::Create(course, role)), writer(identity)
{
    writer.OnStumpedHandler = [this](float thinkingTime) {
        sendEmotes(BdEmotes::WhenStumped(identity.Personality.EmoteReaction, thinkingTime));
    };
}

LetterFrame* BD::CreateHiddenFrame(QuestionPanel& panel, int blankIndex, DrawingMirror& mirror, Handler onLetterDrawn)
{
    FrameSetup setup;
    setup.IsInvisibleSender = true;
    setup.Writer = this;
    setup.Mirror = &mirror;

    QuestionCycle& cycle = *panel.Cycle;
    LetterFrame* frame = cycle.CreateLetterFrame(setup);
    frame->SetLetter(cycle.Plate()->GetAllBlankKanji().mid(blankIndex, 1));
    frame->SetCumulativeKakuNoOffset(cycle.GetKakuNoOffset(blankIndex));
    frame->GetPathDrawer().OnLetterDrawnHandler = std::move(onLetterDrawn);
    // The watching goes both ways when the player's side is written by a BD too.
    Watch(cycle.MyLetterFrames().value(blankIndex));
    if (BD* myBd = panel.Mode()->MyBd)
        myBd->Watch(frame);
    return frame;
}

void BD::Watch(LetterFrame* frame)
{
    watchedFrame = frame;
}

void BD::SetPathDrawer(PathDrawer& drawer, LetterFrame& frame)
{
    attachedLetterFrame = &frame;
    // The QPointer lets a drawer that outlives this BD report a miss without touching a deleted
    // object.
    drawer.OnMissDetectedHandler = [self = QPointer(this)] {
        if (self)
            self->writer.OnMissDetected();
    };
    writer.Bind({&drawer, &frame.GetLetterPathChecker(), [&frame](Vec2 position) {
                     return frame.IsMouseInDraggableZone(position, true) && !frame.IsMouseCloseToAnyButton(position);
                 }});
}

void BD::Activate()
{
    isWriting = true;
    writer.DecideOnProbing();
}

void BD::Update(float seconds)
{
    elapsedTimeSinceLastEmoteEmission += seconds;
    elapsedTime += seconds;
    if (elapsedTime <= BdPace::INPUT_INTERVAL)
        return;
    const float tick = std::exchange(elapsedTime, 0);
    // The writer was bound to plain addresses inside the frame, so it must let go of them before
    // any further tick once the frame is deleted or marked destroyed.
    if (!attachedLetterFrame || attachedLetterFrame->IsDestroyed())
        writer.Unbind();
    else if (isWriting && attachedLetterFrame->IsDrawingEnabled)
        writer.Tick(tick, watchedFrame ? std::optional(watchedFrame->GetLetterPathChecker().GetCurrentKakuIndex() + 1)
                                       : std::nullopt);
}

void BD::OnEmoteReceived(EmoteType type)
{
    sendEmotes(BdEmotes::Reply(identity.Personality.EmoteReaction, type));
}

void BD::OnEnteredInterQuestionPeriod(bool isBdLosing)
{
    sendEmotes(BdEmotes::BetweenQuestions(identity.Personality.EmoteReaction, isBdLosing));
}

void BD::sendEmotes(const std::optional<EmoteBurst>& burst)
{
    if (!burst || !writer.HasHandFree() ||
        elapsedTimeSinceLastEmoteEmission < identity.Personality.MinEmoteEmissionInterval)
        return;
    // A new burst replaces taps still waiting. The interval is tested before scheduling only, so
    // taps of one burst don't block each other, and it is counted from the last tap really sent.
    CancelInvoke(EMOTE);
    for (const float delay : burst->Delays) {
        Invoke(EMOTE, delay, [this, type = burst->Type] {
            if (!writer.HasHandFree())
                return;
            elapsedTimeSinceLastEmoteEmission = 0;
            emit emoteSent(type);
        });
    }
}
