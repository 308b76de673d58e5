/*
 * Drives one question after another from the posing of its plate to its removal. Frames are
 * deployed blank by blank: a finished answer starts the circle, the shown circle hands over to the
 * mode, and the mode calls StowMyFrame, which leads to the next blank or to the wait before the
 * plate goes. Then the mode decides whether another question starts. The plate owns the frames,
 * and the steps are bound through a guard that ignores calls without a plate or after Stop. Reset
 * has to follow a Stop before questions can start again.
 */
#include "play/quiz/QuestionCycle.h"

#include "core/kanji/KanjiKakuManager.h"
#include "core/settings/SettingManager.h"
#include "core/tools/ToolManager.h"
#include "handwriting/frame/HintMessage.h"
#include "handwriting/pen/PathDrawer.h"
#include "play/opponent/BD.h"
#include "play/quiz/CourseRules.h"
#include "play/quiz/QuestionPanel.h"
#include "play/quiz/reading/YomiInputFrame.h"
#include "ui/avatar/AvatarDisplay.h"

namespace {

constexpr float WAIT_AFTER_LETTER_FRAME_STOW = 1;
constexpr float WAIT_AFTER_LETTER_FRAME_STOW_SHORT = 0.4f;
/// How long the question's last letter stays in its frame under its circle, outside a battle, and how long the
/// sentence it completes stays after it has landed.
constexpr float LAST_ANSWER_HOLD = 0.9f;
constexpr float WAIT_AFTER_HELD_LETTER = 0.3f;

/// A player's own sentences remember how often they were posed and how it went.
void recordMyCourseResult(const CourseParam& course, const QuestionEntry& posed, bool isCorrect)
{
    MyCourseParam* myCourse = course.MyCourseParam.get();
    if (course.Classification != Classification::MyCourse || !myCourse ||
        myCourse->CourseType != MyCourseType::ByQuestionEntry)
        return;
    // Each entry equal to the posed one is updated, duplicates included. WeakCount is the current
    // run of failures: wrong, wrong, right leaves 1, 2, 0.
    for (MyQuestionEntry& entry : myCourse->MyQuestionEntries) {
        if (!entry.IsQuestionEqual(posed))
            continue;
        ++entry.QuestionPosedCount;
        entry.WeakCount = isCorrect ? 0 : entry.WeakCount + 1;
    }
    myCourse->Save();
}

} // namespace

QuestionCycle::QuestionCycle(QuestionPanel& questionPanel) : SceneObject(&questionPanel), panel(questionPanel)
{
    MainCorrectCircle->OnCircleShownHandler = step(&QuestionCycle::onMyCircleShown);
}

// Wraps a step so that the plate and the stop flag are tested when it is called, not when it is
// bound. A late signal from an animation thus does nothing once the question is gone, and the
// steps may use the plate without testing it.
Handler QuestionCycle::step(void (QuestionCycle::*operation)())
{
    return [this, operation] {
        if (plate && !isStopped)
            (this->*operation)();
    };
}

// The plate stays visible; only its progress ends. Pending holds and waits are cancelled, and the
// flag blocks steps that other objects may still trigger.
void QuestionCycle::Stop()
{
    isStopped = true;
    CancelAllInvokes();
    DisableMyInput();
}

// Lifting the stop flag comes last, after the old question is gone, so its handlers cannot come
// back to life. Numbering restarts, and the next question will be number 1.
void QuestionCycle::Reset()
{
    removeQuestion();
    CurrentQuestionNo = 0;
    Records = {};
    isStopped = false;
}

void QuestionCycle::removeQuestion()
{
    CancelAllInvokes();
    // The frames are children of the plate and go with it, so these pointers must be dropped or
    // they would dangle.
    myLetterFrames.clear();
    myYomiInputFrame = nullptr;
    isAwaitingAnswer = IsForcedToProceedToNextQuestion = wasLastAnswerHeld = false;
    MainCorrectCircle->Fade();
    if (QuestionPlate* ended = plate) {
        // The member is cleared before the plate is destroyed, so that a handler called on the way
        // finds no plate and returns.
        Set(plate, nullptr);
        ended->Destroy();
    }
}

void QuestionCycle::StartNextQuestion()
{
    if (isStopped || !panel.Mode())
        return;
    if (plate)
        removeQuestion();
    const CourseParam& course = panel.GetCourseParam();
    // The number is raised before the mode is asked, so modes see numbers from 1, the same ones
    // under which answers are recorded.
    const QList<QuestionEntry> entries = panel.Mode()->TakeQuestion(++CurrentQuestionNo);

    auto* next = new QuestionPlate(this);
    next->OnQuetionBlankShownHandler = step(&QuestionCycle::onQuestionShown);
    next->OnPlateHiddenHandler = step(&QuestionCycle::onPlateHidden);
    next->Pose(entries, {.Rect = panel.PlateRect(),
                         .Layout = CourseRules::GetPlateLayoutType(course),
                         .IsQuizMode = CourseRules::IsQuizMode(course),
                         .ShowSpeakButton = CourseRules::OffersSpeech(course, entries, panel.IsYomiMode()),
                         .IsFirstQuestion = CurrentQuestionNo == 1});
    // The new plate must be the current one before it appears: the guarded handlers bound above do
    // nothing while the member is null.
    Set(plate, next);
    plate->Appear();
}

void QuestionCycle::onQuestionShown()
{
    // An introduction page has no frames, so onMyFrameShown will not run for it. The way back is
    // opened here instead, and the mode's OnQuestionShown is skipped.
    if (plate->IsIntroductionMode()) {
        panel.IsReadyToGoBack = true;
        panel.SetBackButtonEnabled(true);
        return;
    }
    if (panel.IsYomiMode())
        createMyYomiInputFrame();
    else
        createMyLetterFrames();
    deployMyNextFrame();
    panel.Mode()->OnQuestionShown();
}

// These fields are filled in last and overwrite whatever the caller or the mode's adjustment has
// put there, so a frame is bound to this panel in any case.
FrameSetup QuestionCycle::completed(FrameSetup setup) const
{
    setup.Layouter = &panel.Layouter;
    setup.Host = panel.Mode();
    setup.IsOnlineBattle = panel.IsBattle();
    return setup;
}

FrameSetup QuestionCycle::myFrameSetup(int blankIndex) const
{
    FrameSetup setup;
    setup.Pen = ToolManager::Instance().GetActivePenTextureTemplate();
    setup.Plate = plate;
    setup.BlankIndex = blankIndex;
    setup.Writer = panel.Mode()->MyBd;
    // The mode comes after the defaults and can therefore replace the pen, the blank or the
    // writer.
    panel.Mode()->AdjustMyFrameSetup(setup);
    return setup;
}

// The frame returned has none of the cycle's handlers. Only bindMyFrame lets a frame move the
// question on, so a frame made for another purpose does not disturb its progress.
LetterFrame* QuestionCycle::CreateLetterFrame(FrameSetup setup)
{
    auto* frame = new LetterFrame(plate);
    frame->Setup(completed(std::move(setup)));
    return panel.Show(frame);
}

void QuestionCycle::bindMyFrame(AnswerInputFrame& frame)
{
    frame.OnFrameShownHandler = step(&QuestionCycle::onMyFrameShown);
    frame.OnFrameStowedHandler = step(&QuestionCycle::onMyFrameStowed);
}

void QuestionCycle::createMyLetterFrames()
{
    // One frame is made for each blank, in the order of the blanks, so that the index of the
    // current blank also finds its frame.
    for (int blank = 0; blank < plate->QuestionBlanks().size(); ++blank) {
        LetterFrame* frame = myLetterFrames.emplace_back(CreateLetterFrame(myFrameSetup(blank)));
        bindMyFrame(*frame);
        PathDrawer& drawer = frame->GetPathDrawer();
        drawer.OnLetterDrawnHandler = step(&QuestionCycle::onMyAnswerFinished);
        drawer.SetEnableResultRecording(panel.GetCourseParam().Type != ParamTable::COURSE_TYPE_SPECIFIED_LETTER);
        if (AvatarDisplay* avatar = panel.Mode()->MyAvatar()) {
            connect(frame, &LetterFrame::gazeMoved, avatar, &AvatarDisplay::SetPupilPosition);
            connect(frame, &LetterFrame::gazeReleased, avatar, &AvatarDisplay::SetPupilPositionToDefault);
        }
    }
}

void QuestionCycle::createMyYomiInputFrame()
{
    myYomiInputFrame = new YomiInputFrame(plate);
    // A single frame takes the reading of all blanks together, so it is set up for blank 0 and
    // stands for the whole question.
    myYomiInputFrame->Setup(completed(myFrameSetup(0)));
    bindMyFrame(*myYomiInputFrame);
    myYomiInputFrame->OnAnswerFinishedHandler = step(&QuestionCycle::onMyAnswerFinished);

    QString yomi;
    for (QuestionBlank* blank : plate->QuestionBlanks()) {
        yomi += blank->Yomigana;
        // With the blank as the connection's context, the connection ends when the blank is
        // destroyed. Stowing the one frame reveals the reading on all blanks at once.
        connect(myYomiInputFrame, &AnswerInputFrame::stowed, blank, [blank, isBattle = panel.IsBattle()] {
            blank->StopEmphasizing();
            blank->ShowYomi();
            blank->PlayParticle(isBattle, false, DrawerType::Main);
        });
    }
    myYomiInputFrame->SetYomi(yomi, plate->GetCurrentBlankKanji(PlayerType::Me));
    panel.Show(myYomiInputFrame);
}

LetterFrame* QuestionCycle::GetCurrentMyLetterFrame() const
{
    // An index outside the list gives null, and so does a reading question, whose list of letter
    // frames is empty. Callers use that to tell writing from reading.
    return plate ? myLetterFrames.value(plate->CurrentMyBlankIndex) : nullptr;
}

AnswerInputFrame* QuestionCycle::GetCurrentMyFrame() const
{
    if (myYomiInputFrame)
        return myYomiInputFrame;
    return GetCurrentMyLetterFrame();
}

// Adds up the strokes of the blanks before this one, so that strokes can be numbered through the
// whole question. For the blanks 一, 二 and 三 the offsets are 0, 1 and 3.
int QuestionCycle::GetKakuNoOffset(int blankIndex) const
{
    int offset = 0;
    for (const QChar kanji : plate ? plate->GetAllBlankKanji().left(blankIndex) : QString())
        offset += KanjiKakuManager::Instance().GetKakuCount(kanji);
    return offset;
}

void QuestionCycle::deployMyNextFrame()
{
    // The letter is set only when its turn comes, and must be there before the frame shifts to
    // drawing. A reading frame got its text when it was created and skips this.
    if (LetterFrame* frame = GetCurrentMyLetterFrame()) {
        frame->SetLetter(plate->GetCurrentBlankKanji(PlayerType::Me));
        frame->SetCumulativeKakuNoOffset(GetKakuNoOffset(plate->CurrentMyBlankIndex));
    }
    if (AnswerInputFrame* frame = GetCurrentMyFrame())
        frame->ShiftToDrawingMode(FRAME_DEPLOY_TRANSITION_TIME);
}

void QuestionCycle::DisableMyInput()
{
    // Disabling the frame alone would not last, since Update would enable it again at its next
    // run. The lock holds until the next frame is shown.
    isInputLocked = true;
    if (AnswerInputFrame* frame = GetCurrentMyFrame())
        frame->DisableAnswerInput();
}

// The pen sees the pointer whatever lies on top, so the frame has to be told when something does.
void QuestionCycle::Update(float /*seconds*/)
{
    AnswerInputFrame* frame = GetCurrentMyFrame();
    if (!frame || frame->GetFrameState() != FrameState::DEPLOYED)
        return;
    // The wanted state is compared with the present one, so the frame is told only about changes.
    // When a dialog closes, input returns by itself unless the lock or the stop flag forbids it.
    const bool takesInput = !isInputLocked && !isStopped && !panel.IsAnyDialogOpened();
    if (takesInput && !frame->IsDrawingEnabled)
        frame->EnableAnswerInput();
    else if (!takesInput && frame->IsDrawingEnabled)
        frame->DisableAnswerInput();
}

void QuestionCycle::onMyFrameShown()
{
    // From here one answer is accepted, and the lock left by the previous frame is lifted.
    isAwaitingAnswer = true;
    isInputLocked = false;
    panel.IsReadyToGoBack = true;
    panel.SetBackButtonEnabled(true);
    plate->EnableButtons();
    panel.Aids->OnMyFrameShown();
    panel.Mode()->OnMyFrameShown();
}

void QuestionCycle::onMyAnswerFinished()
{
    // Taking the flag down accepts one answer for each time a frame is shown. A second signal, or
    // one that arrives after StowMyFrame, is ignored.
    if (!std::exchange(isAwaitingAnswer, false))
        return;
    const bool isLast = plate->IsCurrentBlankTheLast(PlayerType::Me);
    MainCorrectCircle->Show(!isLast, panel.IsBattle(), isLast && !panel.IsBattle() && !myYomiInputFrame);
    panel.Mode()->OnMyAnswerFinished();
}

void QuestionCycle::onMyCircleShown()
{
    // Only written letters are booked; a reading question has no letter frame and goes straight on
    // to hiding the buttons.
    if (LetterFrame* frame = GetCurrentMyLetterFrame()) {
        SettingManager::Instance().RecordWroteKanji(frame->GetLetter());
        recordMyCourseResult(panel.GetCourseParam(), plate->GetQuestionEntries().first(),
                             Records.IsCorrect(CurrentQuestionNo));
        frame->HideHint();
        // The circle kept on the question's last letter alone speaks for it now.
        if (plate->IsCurrentBlankTheLast(PlayerType::Me) && !panel.IsBattle()) {
            for (HintMessage* balloon : frame->findChildren<HintMessage*>())
                balloon->Close();
        }
    }
    panel.Aids->HideButtons();
    panel.Mode()->OnMyCircleShown();
}

void QuestionCycle::StowMyFrame(bool keepDrawnPaths, bool holdsLastAnswer)
{
    isAwaitingAnswer = false;
    // A hold is granted only on the last blank of a writing question; otherwise the request is
    // ignored. ProceedWhenReady reads this flag later to choose its wait.
    wasLastAnswerHeld = holdsLastAnswer && plate && plate->IsCurrentBlankTheLast(PlayerType::Me) && !myYomiInputFrame;
    const auto stow = [this, keepDrawnPaths] {
        MainCorrectCircle->Fade();
        if (AnswerInputFrame* frame = GetCurrentMyFrame())
            frame->ShiftToPlateMode(FRAME_STOW_TRANSITION_TIME, keepDrawnPaths && !myYomiInputFrame, false);
    };
    if (!wasLastAnswerHeld) {
        stow();
        return;
    }
    // The letter remains in a deployed frame during the hold, where the pen could still change it.
    DisableMyInput();
    if (LetterFrame* frame = GetCurrentMyLetterFrame())
        frame->ShowInkOnBlankWhileHeld();
    const bool isQuick = ParamTable::Instance().IsQuickMode;
    // The hold lasts 0.9 seconds, or 0.45 in quick mode. The question may have ended or been
    // stopped by then, so both are tested again.
    Invoke(u"holdLastAnswer"_s, isQuick ? LAST_ANSWER_HOLD / 2 : LAST_ANSWER_HOLD, [this, stow] {
        if (plate && !isStopped)
            stow();
    });
}

void QuestionCycle::onMyFrameStowed()
{
    // A forced change skips the remaining blanks. Otherwise the current blank has to advance
    // before the next frame is deployed, because that index selects the frame and its letter.
    if (plate->IsCurrentBlankTheLast(PlayerType::Me) || IsForcedToProceedToNextQuestion) {
        ProceedWhenReady();
        return;
    }
    plate->ProceedToNextBlank(PlayerType::Me);
    deployMyNextFrame();
}

void QuestionCycle::ProceedWhenReady()
{
    const bool isQuick = ParamTable::Instance().IsQuickMode;
    // A letter that was held has been seen: the plate goes as soon as the letter has landed.
    const float wait = wasLastAnswerHeld ? WAIT_AFTER_HELD_LETTER
                       : isQuick         ? WAIT_AFTER_LETTER_FRAME_STOW_SHORT
                                         : WAIT_AFTER_LETTER_FRAME_STOW;
    Invoke(u"proceedToNextQuestionWhenReady"_s, wait, [this] {
        // If the mode is not ready, nothing is scheduled again, and the question stays until this
        // method is called once more. A plate that is no longer showing is not sent away twice.
        if (plate && !isStopped && plate->IsShowing() && panel.Mode()->IsReadyToProceed())
            plate->Disappear();
    });
}

void QuestionCycle::onPlateHidden()
{
    panel.SetBackButtonEnabled(false);
    // The old question is cleared before the mode is told, so the mode can start the next one at
    // once. The question number and the records survive for it.
    removeQuestion();
    panel.Mode()->OnQuestionEnded();
}
