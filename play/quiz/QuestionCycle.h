/// Takes one question from plate to plate: the plate appears, my frames deploy one by one, each answer gets its circle
/// and is stowed on its blank, and the plate goes. The panel's `PlayMode` has its say at every step.
#pragma once

#include "handwriting/frame/CorrectCircle.h"
#include "handwriting/frame/LetterFrame.h"
#include "play/quiz/AnswerRecords.h"
#include "play/quiz/plate/QuestionPlate.h"

class QuestionPanel;
class YomiInputFrame;

class QuestionCycle : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QuestionPlate* Plate READ Plate NOTIFY changed)

public:
    static constexpr float FRAME_DEPLOY_TRANSITION_TIME = 0.3f;
    static constexpr float FRAME_STOW_TRANSITION_TIME = 0.42f;

    explicit QuestionCycle(QuestionPanel& questionPanel);

    void StartNextQuestion();
    /// Freezes the question where it is.
    void Stop();
    /// Removes the question and forgets the course.
    void Reset();

    /// Null between questions.
    QuestionPlate* Plate() const { return plate; }
    const QList<LetterFrame*>& MyLetterFrames() const { return myLetterFrames; }
    LetterFrame* GetCurrentMyLetterFrame() const;
    /// The letter frame, or the reading frame.
    AnswerInputFrame* GetCurrentMyFrame() const;

    /// Makes a frame and shows it until the question ends. The layouter, the host and the battle flag are filled in.
    /// Only while there is a plate.
    LetterFrame* CreateLetterFrame(FrameSetup setup);
    /// The strokes of all letters before this blank, as stroke numbers count on across a question.
    int GetKakuNoOffset(int blankIndex) const;

    /// Until my next frame is shown. While a dialog is open my input is off anyway.
    void DisableMyInput();
    void EnableMyInput() { isInputLocked = false; }
    /// With `holdsLastAnswer`, the question's last letter first stays a moment in its frame under its circle, so that
    /// the player sees it marked before it goes to its blank; the sentence it completes then goes soon after.
    void StowMyFrame(bool keepDrawnPaths, bool holdsLastAnswer = false);
    /// After a short wait the plate goes, if the mode is ready.
    void ProceedWhenReady();

    /// From 1; 0 before the first.
    int CurrentQuestionNo = 0;
    /// The question ends at the next stow, whatever blanks are left.
    bool IsForcedToProceedToNextQuestion = false;
    AnswerRecords Records;
    CorrectCircle* MainCorrectCircle = new CorrectCircle(this);

private:
    void Update(float seconds) override;
    FrameSetup completed(FrameSetup setup) const;
    FrameSetup myFrameSetup(int blankIndex) const;
    void bindMyFrame(AnswerInputFrame& frame);
    void createMyLetterFrames();
    void createMyYomiInputFrame();
    void deployMyNextFrame();
    void removeQuestion();
    /// A handler that does nothing once the cycle has been stopped.
    Handler step(void (QuestionCycle::*operation)());

    void onQuestionShown();
    void onMyFrameShown();
    void onMyAnswerFinished();
    void onMyCircleShown();
    void onMyFrameStowed();
    void onPlateHidden();

    QuestionPanel& panel;
    /// Also the parent of the question's frames.
    QuestionPlate* plate = nullptr;
    QList<LetterFrame*> myLetterFrames;
    YomiInputFrame* myYomiInputFrame = nullptr;
    bool isAwaitingAnswer = false;
    bool isInputLocked = false;
    bool isStopped = false;
    bool wasLastAnswerHeld = false;
};
