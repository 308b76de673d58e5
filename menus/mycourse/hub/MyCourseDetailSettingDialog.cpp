/*
 * Edits the training settings on a copy of the course and writes them back only in Submit. Setup
 * fills both the draft and the priority button, which keeps its own value until Submit reads it.
 * Typed numbers go through takeNumber, which corrects them and tells the player.
 */
#include "menus/mycourse/hub/MyCourseDetailSettingDialog.h"

#include "menus/mycourse/MyCourseActions.h"
#include "ui/dialogs/ConfirmDialogManager.h"

void MyCourseDetailSettingDialog::Setup(const MyCourseParam& course)
{
    draft = course;
    priorityButton->UpdateSetting(ParamTable::MyCoursePosePriorityToString(course.PosePriority));
    emit changed();
}

QString MyCourseDetailSettingDialog::CourseTitle() const
{
    return MyCourseActions::NameOf(draft);
}

void MyCourseDetailSettingDialog::SetSequential(bool isSequential)
{
    Set(draft.PoseOrder, isSequential ? MyCoursePoseOrder::Sequential : MyCoursePoseOrder::Random);
}

void MyCourseDetailSettingDialog::OnNumQuestionSubmitted(const QString& text)
{
    takeNumber(draft.NumQuestions, text, ParamTable::NumMinMyQuestionEntries);
}

void MyCourseDetailSettingDialog::OnStartNoSubmitted(const QString& text)
{
    takeNumber(draft.StartNo, text, 1);
}

void MyCourseDetailSettingDialog::takeNumber(int& field, const QString& text, int lowest)
{
    bool isNumber = false;
    // A Japanese input method gives full-width digits.
    const int typed = text.normalized(QString::NormalizationForm_KC).toInt(&isNumber);
    const int material = draft.GetNumQuestions();
    // With a lowest of 1 and 20 questions of material, 35 becomes 20 and 0 becomes 1. Text that is
    // no number leaves the field alone.
    if (isNumber)
        Set(field, typed < lowest ? lowest : std::max(1, std::min(typed, material)));
    if (field != typed)
        ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(
            UiText(u"INPUT_VALUE_WARNING"_s, lowest, material));
}

void MyCourseDetailSettingDialog::Submit()
{
    // The record is fetched anew and gets only these four settings, so changes made to its other
    // fields in the meantime stay.
    if (const MyCoursePtr course = MyCourseParamManager::Instance().GetMyCourseParamById(draft.Id)) {
        course->PoseOrder = draft.PoseOrder;
        course->PosePriority = ParamTable::StringToMyCoursePosePriority(priorityButton->ValueKey());
        course->StartNo = draft.StartNo;
        course->NumQuestions = draft.NumQuestions;
        course->Save();
    }
    Close();
}
