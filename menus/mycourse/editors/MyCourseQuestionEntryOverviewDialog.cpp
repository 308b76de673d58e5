/*
 * Keeps the draft's list of questions and gives the sentence editor a reference to this dialog.
 * Callers name a question by an id from 1, so the list is indexed with id - 1. Changes to the list
 * end in announce, which renumbers the entries before any signal goes out.
 */
#include "menus/mycourse/editors/MyCourseQuestionEntryOverviewDialog.h"

#include "core/MenuStringManager.h"
#include "menus/mycourse/sentence/MyCourseQuestionEntryEditDialog.h"

MyCourseQuestionEntryOverviewDialog::MyCourseQuestionEntryOverviewDialog()
    : sentenceEditor(new MyCourseQuestionEntryEditDialog(*this))
{
}

void MyCourseQuestionEntryOverviewDialog::OpenQuestionEntryEditDialog(int id)
{
    // value() gives a default entry past the end, so the id after the last opens the editor
    // without adding to the list yet.
    sentenceEditor->Setup(id, draft.MyQuestionEntries.value(id - 1).QuestionString);
    sentenceEditor->Open();
}

void MyCourseQuestionEntryOverviewDialog::SetQuestion(int id, const QString& markup)
{
    if (id > GetMaxMyCourseQuestionEntryId())
        draft.MyQuestionEntries.emplace_back();
    draft.MyQuestionEntries[id - 1].QuestionString = markup;
    announce(id);
}

void MyCourseQuestionEntryOverviewDialog::SwapMyCourseQuestionEntryId(int id1, int id2)
{
    draft.MyQuestionEntries.swapItemsAt(id1 - 1, id2 - 1);
    announce(id2);
}

void MyCourseQuestionEntryOverviewDialog::DeleteMyCourseQuestionEntry(int id)
{
    draft.MyQuestionEntries.removeAt(id - 1);
    if (draft.NumQuestions > ParamTable::NumTrainingQuestionsDefault)
        draft.NumQuestions = std::min(draft.NumQuestions, GetMaxMyCourseQuestionEntryId());
    // The question that moved into the gap is shown, or else the new last one: deleting 5 of 5
    // touches 4. An emptied list gives 0.
    announce(std::min(id, GetMaxMyCourseQuestionEntryId()));
}

void MyCourseQuestionEntryOverviewDialog::announce(int touchedId)
{
    draft.ReAssignQuestionEntryId();
    emit changed();
    emit questionsChanged();
    emit questionTouched(touchedId);
}

QStringList MyCourseQuestionEntryOverviewDialog::Sentences() const
{
    QStringList sentences;
    for (const MyQuestionEntry& entry : draft.MyQuestionEntries)
        sentences << entry.QuestionString;
    return sentences;
}

QString MyCourseQuestionEntryOverviewDialog::Note() const
{
    return HasEnough() ? UiText(u"MY_COURSE_QUESTION_ENTRY_NOTE"_s, ParamTable::NumMaxMyQuestionEntries)
                       : UiText(u"MY_COURSE_QUESTION_ENTRY_WARNING"_s, ParamTable::NumMinMyQuestionEntries);
}
