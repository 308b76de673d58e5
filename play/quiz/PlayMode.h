/// What differs between ways to play a course: where the questions come from, what follows an answer, and how it all
/// ends. The quiz screen makes one for every course and destroys it once hidden, with all its children and delayed
/// calls. Its view (the QML file named after the subclass) covers the stage, below the plate and the frames.
#pragma once

#include "core/questions/QuestionLoader.h"
#include "engine/scene/SceneObject.h"
#include "handwriting/frame/AnswerInputFrame.h"

class AvatarDisplay;
class BD;
class QuestionPanel;

class PlayMode : public SceneObject, public FrameHost {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Runs as the panel starts to slide in; its course and layout are set by then.
    explicit PlayMode(QuestionPanel& questionPanel);

    /// The panel is shown. Sooner or later, call its `StartNextQuestion`.
    virtual void Begin() = 0;
    virtual QuestionLoader::Question TakeQuestion(int questionNo) = 0;
    /// Whose eyes follow my pen; may be null.
    virtual AvatarDisplay* MyAvatar() = 0;
    /// The last word on how each of my frames is set up: its mirror, its writer.
    virtual void AdjustMyFrameSetup(FrameSetup& /*setup*/) {}

    // The life of a question, in order.
    /// My frames exist and the first is deploying.
    virtual void OnQuestionShown() {}
    virtual void OnMyFrameShown() = 0;
    /// My circle has started.
    virtual void OnMyAnswerFinished() {}
    /// The answer is recorded and the buttons are hidden. Sooner or later, call the cycle's `StowMyFrame`.
    virtual void OnMyCircleShown() = 0;
    virtual void OnButtonsHidden() {}
    /// Asked when the wait after the last stow is over. After a no, the cycle's `ProceedWhenReady` asks again.
    virtual bool IsReadyToProceed() const { return true; }
    /// The plate and its frames are gone. Start the next question, or call the panel's `EndCourse`.
    virtual void OnQuestionEnded() = 0;

    /// The course is booked as cleared: show its result, then go on with the panel's `Ending`.
    virtual void ShowResult() = 0;
    /// The player gives up, or the panel is about to hide. Called once; the mode's delayed calls are cancelled after.
    virtual void Stop() {}

    int GetCurrentQuestionNo() const override;
    float GetButtonWidthRel() const override;
    bool IsOnAnyButton(Vec2 position) const override;
    void DisableButtonsOnLetterFrame() override;
    void EnableButtonsOnLetterFrame() override;
    void ShowHintSuggestion() override;
    void SetMainCorrectCircleLayout(float relativeWidth, Vec2 relativeOffset) override;
    bool IsPermanentHintMode() const override;
    QList<QRectF> TakenAroundFrame() const override;
    void RecordResult(bool wasCorrect) override;

    /// Writes in my frames for a developer who has switched that on; otherwise null.
    BD* MyBd = nullptr;

protected:
    QuestionPanel& panel;
};
