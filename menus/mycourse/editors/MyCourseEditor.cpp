/*
 * Edits a draft of a course and touches the stored one only on OK. A second copy, taken when
 * editing starts, tells whether anything changed.
 */
#include "menus/mycourse/editors/MyCourseEditor.h"

#include "engine/view/Stage.h"
#include "menus/mycourse/MyCourseActions.h"

void MyCourseEditor::Edit(const MyCourseParam& course)
{
    draft = beforeEdit = course;
    emit changed();
    Open();
}

void MyCourseEditor::OnTitleTextSubmitted(const QString& text)
{
    Set(draft.Title, MyCourseActions::LimitLine(text, ParamTable::MaxMyCourseTitleLen));
}

void MyCourseEditor::OnOkClicked()
{
    // The id decides between update and new course. If adding fails, the dialog stays open with
    // the draft intact.
    const MyCoursePtr stored = MyCourseParamManager::Instance().GetMyCourseParamById(draft.Id);
    if (!stored && !MyCourseActions::AddNew(draft))
        return;
    Close();
    if (stored && !draft.IsContentsEqual(beforeEdit))
        update(stored);
}

void MyCourseEditor::update(const MyCoursePtr& course)
{
    MyCourseParamManager& courses = MyCourseParamManager::Instance();
    // The stored course has the current sync flag; the draft's dates from when editing began and
    // must not replace it.
    draft.IsSyncToCloud = course->IsSyncToCloud;
    course->DeepCopy(draft);
    course->Save();
    emit courses.myCoursesChanged();

    // A synced course is uploaded again if playable, and otherwise taken out of sync. The same
    // handler serves both outcomes, so either closes the box.
    if (course->IsSyncToCloud && course->IsReadyToPlay()) {
        const auto closeBusyBox = MyCourseActions::OpenBusyBox(this, u"UPDATING_UPLOADED_FILE"_s);
        courses.SyncMyCourseParam(course, closeBusyBox, closeBusyBox);
    } else if (course->IsSyncToCloud) {
        courses.UnsyncMyCourseParam(course, MyCourseActions::OpenBusyBox(this, u"UNSINCING_FILE"_s));
    }
}

void MyCourseEditor::OnBackStep(bool isForced)
{
    // Comes before the comparison, so that a title still being typed can count as a change.
    Stage::Instance().CommitTyping();
    MyCourseActions::Discard(!isForced && !draft.IsContentsEqual(beforeEdit), [this] { Close(); });
}
