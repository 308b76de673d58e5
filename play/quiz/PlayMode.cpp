/*
 * Answers what the answer frames ask of their host by passing it on to the panel's buttons, its
 * question cycle and the current plate, so that frames need not know the panel. Apart from the
 * references set up in the constructor it keeps no state.
 */
#include "play/quiz/PlayMode.h"

#include "play/opponent/BD.h"
#include "play/quiz/QuestionPanel.h"

PlayMode::PlayMode(QuestionPanel& questionPanel) : SceneObject(&questionPanel), panel(questionPanel)
{
    // MyBd stays null when the switch is off, and frame setups then receive a null writer.
    if (ParamTable::Instance().IsMyBdMode)
        MyBd = new BD(panel.GetCourseParam(), BdRole::Me, this);
}

int PlayMode::GetCurrentQuestionNo() const
{
    return panel.Cycle->CurrentQuestionNo;
}

float PlayMode::GetButtonWidthRel() const
{
    return CoordConverter::ConvPnlWidthToRelWidth(panel.Aids->ButtonSize());
}

bool PlayMode::IsOnAnyButton(Vec2 position) const
{
    // Frames give positions in world coordinates, while the buttons are tested in stage
    // coordinates.
    return panel.Aids->IsOnAnyButton(Camera::Instance().WorldToStage(position));
}

void PlayMode::DisableButtonsOnLetterFrame()
{
    panel.Aids->SetButtonsEnabled(false);
}

void PlayMode::EnableButtonsOnLetterFrame()
{
    panel.Aids->SetButtonsEnabled(true);
}

void PlayMode::ShowHintSuggestion()
{
    panel.Aids->ShowHintSuggestion();
}

void PlayMode::SetMainCorrectCircleLayout(float relativeWidth, Vec2 relativeOffset)
{
    panel.Cycle->MainCorrectCircle->SetCenterOffset(relativeWidth, relativeOffset);
}

QList<QRectF> PlayMode::TakenAroundFrame() const
{
    return QList<QRectF>{panel.PlateRect()} + panel.Aids->ShownRects();
}

bool PlayMode::IsPermanentHintMode() const
{
    const QuestionPlate* plate = panel.Cycle->Plate();
    // Between two questions there is no plate, and the answer is then no.
    return plate && plate->IsPermanentHintMode();
}

void PlayMode::RecordResult(bool wasCorrect)
{
    // Letters of one question are appended under the same number, so a single failure makes the
    // whole question count as wrong.
    panel.Cycle->Records.Record(GetCurrentQuestionNo(), wasCorrect);
}
