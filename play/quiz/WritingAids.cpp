#include "play/quiz/WritingAids.h"

#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"
#include "engine/view/PointerInput.h"
#include "handwriting/pen/PathDrawer.h"
#include "play/quiz/CourseRules.h"
#include "play/quiz/QuestionPanel.h"
#include "ui/dialogs/ConfirmDialogManager.h"

namespace {

/// Of the frame's width.
constexpr float BUTTON_RELATIVE_WIDTH = 0.18f;

void openOnce(HintButtonSuggestionGuide& guide)
{
    if (!guide.IsAlreadyShown)
        guide.Open();
}

} // namespace

WritingAids::WritingAids(QuestionPanel& questionPanel)
    : SceneObject(&questionPanel), panel(questionPanel),
      eraseGuide(new HintButtonSuggestionGuide(this, u"ERASE_BUTTON_SUGGESTION"_s, Qt::AlignBottom | Qt::AlignLeft)),
      hintGuide(new HintButtonSuggestionGuide(this, u"HINT_BUTTON_SUGGESTION"_s, Qt::AlignBottom | Qt::AlignRight)),
      addToLibraryGuide(
          new HintButtonSuggestionGuide(this, u"ADD_TO_LIBRARY_SUGGESTION"_s, Qt::AlignTop | Qt::AlignRight))
{
    SetSortingLayer(SortingLayer::DrawContents, ParamTable::DRAW_CONTENTS_MESSAGE - 1);
    hintButton->OnClickedHandler = [this] { showHint(); };
    addToLibraryButton->OnClickedHandler = [this] { emit addToLibraryRequested(); };
    eraseButton->OnClickedHandler = [this] {
        if (LetterFrame* frame = panel.Cycle->GetCurrentMyLetterFrame())
            frame->EraseDrawnLetter();
    };
    Reset();
}

void WritingAids::Reset()
{
    isEraseButtonUsable = false;
    for (PushButton* button : {eraseButton, hintButton, addToLibraryButton})
        button->Hide();
    for (HintButtonSuggestionGuide* guide : {eraseGuide, hintGuide, addToLibraryGuide})
        guide->Init();
}

float WritingAids::ButtonSize() const
{
    return BUTTON_RELATIVE_WIDTH * static_cast<float>(frameRect.width());
}

void WritingAids::OnMyFrameShown()
{
    const auto corner = [this](FrameCorner which) {
        return CoordConverter::ConvRelPosToStagePos(panel.Layouter.GetCornerPosRel(false, which));
    };
    QRectF rect(corner(FrameCorner::TopLeft), corner(FrameCorner::BottomRight));
    // Kana tiles reach beyond the square, so the library button moves out of their way.
    if (panel.IsYomiMode())
        rect.setHeight(rect.height() * (1 + BUTTON_RELATIVE_WIDTH));
    Set(frameRect, rect);
    isEraseButtonUsable = !panel.IsYomiMode();
    SetButtonsEnabled(true);
}

void WritingAids::OfferTrainingAids()
{
    const CourseParam& course = panel.GetCourseParam();
    if (CourseRules::IsFourWordPuzzle(course))
        return;
    offerHint();
    if (course.Type != ParamTable::COURSE_TYPE_SPECIFIED_LETTER)
        addToLibraryButton->Appear();

    QuestionPlate& plate = *panel.Cycle->Plate();
    if (plate.HasEntryOfType(QuestionEntryType::REF_SUGGEST))
        plate.ShowRefreshButtonSuggestionGuide();
    if (plate.HasEntryOfType(QuestionEntryType::LIB_SUGGEST))
        openOnce(*addToLibraryGuide);
}

void WritingAids::offerHint()
{
    LetterFrame* frame = panel.Cycle->GetCurrentMyLetterFrame();
    if (!frame)
        return;
    const QuestionPlate& plate = *panel.Cycle->Plate();
    // A letter to trace is the question itself, so it does not depend on the hint button's setting.
    if (plate.IsPermanentHintMode()) {
        frame->ShowHint(true, true, StrokeTracer::TraceColor::BLUE);
    } else if (SettingManager::Instance().IsHintButtonEnabled()) {
        hintButton->Appear();
        if (plate.HasEntryOfType(QuestionEntryType::HINT_SUGGEST))
            ShowHintSuggestion();
    }
}

void WritingAids::ShowHintSuggestion()
{
    if (hintButton->IsShowing())
        openOnce(*hintGuide);
}

void WritingAids::showHint()
{
    hintGuide->IsAlreadyShown = true;
    hintGuide->CloseIfNotClosed();
    if (LetterFrame* frame = panel.Cycle->GetCurrentMyLetterFrame())
        frame->ShowHint(false, true, StrokeTracer::TraceColor::BLUE);
}

void WritingAids::SetButtonsEnabled(bool enabled)
{
    for (PushButton* button : {eraseButton, hintButton, addToLibraryButton}) {
        if (enabled)
            button->EnableInteraction();
        else
            button->DisableInteraction();
    }
}

void WritingAids::HideButtons()
{
    panel.SetBackButtonEnabled(false);
    if (QuestionPlate* plate = panel.Cycle->Plate()) {
        if (panel.GetCourseParam().Classification != Classification::ByGenre)
            plate->HideRefreshButton();
        plate->HideSpeakSentenceButton();
        plate->DeEmphasizeMyCurrentBlank();
    }
    isEraseButtonUsable = false;
    SetButtonsEnabled(false);
    for (PushButton* button : {eraseButton, hintButton, addToLibraryButton})
        button->Disappear();
    for (HintButtonSuggestionGuide* guide : {eraseGuide, hintGuide, addToLibraryGuide})
        guide->CloseIfNotClosed();
    panel.Mode()->OnButtonsHidden();
}

void WritingAids::Update(float /*seconds*/)
{
    LetterFrame* frame = panel.Cycle->GetCurrentMyLetterFrame();
    if (!frame)
        return;
    updateEraseButton();
    // Not in the middle of a stroke, which the question would cut short.
    if (PointerInput::Instance().IsDown())
        return;
    if (frame->IsPenOnlyMode && std::exchange(frame->IsContinuousTouchDetected, false))
        suggestPenOnlyMode(false);
    else if (!frame->IsPenOnlyMode && frame->IsPenDetected && !std::exchange(isTurnOnPenOnlyModeSuggested, true))
        suggestPenOnlyMode(true);
}

void WritingAids::updateEraseButton()
{
    if (!isEraseButtonUsable || eraseButton->IsShowing() ||
        panel.Cycle->GetCurrentMyLetterFrame()->GetPathDrawer().GetNumDrawnPaths() == 0)
        return;
    if (panel.Cycle->Plate()->HasEntryOfType(QuestionEntryType::ERASER))
        openOnce(*eraseGuide);
    eraseButton->Appear();
}

void WritingAids::suggestPenOnlyMode(bool turnOn)
{
    ConfirmDialogManager& confirm = ConfirmDialogManager::Instance();
    if (confirm.ConfirmDialog.IsActive())
        return;
    const QString key = turnOn ? u"TURN_ON_PEN_ONLY_MODE_SUGGESTION"_s : u"TURN_OFF_PEN_ONLY_MODE_SUGGESTION"_s;
    confirm.Ask(UiText(key), [this, turnOn] {
        if (turnOn)
            SettingManager::Instance().TurnOnPenOnlyMode();
        else
            SettingManager::Instance().TurnOffPenOnlyMode();
        for (LetterFrame* frame : panel.Cycle->MyLetterFrames())
            frame->IsPenOnlyMode = turnOn;
    });
}
