/*
 * Lets the player choose a kind of course and opens what follows only when this dialog has closed.
 * The follow-up waits in OnDialogClosedHandler. A library course needs no editor, so it is added
 * at once.
 */
#include "menus/mycourse/editors/MyCourseTypeSelectDialog.h"

#include "menus/mycourse/MyCourseActions.h"
#include "menus/mycourse/editors/MyCourseKanjiSelectOverviewDialog.h"
#include "menus/mycourse/editors/MyCourseQuestionEntryOverviewDialog.h"
#include "menus/mycourse/editors/MyCourseQuestionEntrySampleDialog.h"

MyCourseTypeSelectDialog::MyCourseTypeSelectDialog() : sampleDialog(new MyCourseQuestionEntrySampleDialog(this)) {}

void MyCourseTypeSelectDialog::Open()
{
    // A follow-up left by an earlier choice would otherwise run when this opening is cancelled.
    OnDialogClosedHandler = {};
    Dialog::Open();
}

void MyCourseTypeSelectDialog::ChooseKanjiCourse()
{
    closeThen(
        [] { MyCourseKanjiSelectOverviewDialog::Instance().Edit({.CourseType = MyCourseType::ByKanjiSelection}); });
}

void MyCourseTypeSelectDialog::ChooseQuestionCourse()
{
    closeThen(
        [] { MyCourseQuestionEntryOverviewDialog::Instance().Edit({.CourseType = MyCourseType::ByQuestionEntry}); });
}

void MyCourseTypeSelectDialog::ChooseSample()
{
    closeThen([this] { sampleDialog->Open(); });
}

void MyCourseTypeSelectDialog::AddMyCourseFromMyLibrary()
{
    // With a library course already in the list, the dialog just closes.
    if (!HasLibraryCourse())
        MyCourseActions::AddNew({.CourseType = MyCourseType::FromMyLibrary});
    Close();
}

void MyCourseTypeSelectDialog::closeThen(Handler next)
{
    // Must be in place before Close, which sets off the follow-up.
    OnDialogClosedHandler = std::move(next);
    Close();
}
