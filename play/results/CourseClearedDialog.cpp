/*
 * Schedules the chosen course on the source and only then closes; Setup decides beforehand which
 * choices are open.
 */
#include "play/results/CourseClearedDialog.h"

#include "play/results/CourseSource.h"
#include "ui/panels/Panel.h"

void CourseClearedDialog::Setup(const QString& message, const CourseParam& course, bool yomiMode,
                                CourseSource* courseSource)
{
    courseParam = course;
    isYomiMode = yomiMode;
    source = courseSource;
    hasNext = source && source->HasCourseList();
    // Empty at the end of the list too, where hasNext stays true but the next choice is disabled.
    nextCourseIndex = hasNext ? source->FindNextCourseIndex() : std::nullopt;
    SetMessageText(message);
    emit changed();
}

void CourseClearedDialog::OnReplaySelected()
{
    if (!hasReplay())
        return;
    source->ScheduleReplay(courseParam, isYomiMode);
    closeToStartAnother();
}

void CourseClearedDialog::OnNextSelected()
{
    if (!nextCourseIndex)
        return;
    source->ScheduleCourse(*nextCourseIndex);
    closeToStartAnother();
}

void CourseClearedDialog::closeToStartAnother()
{
    // The source need not be a Panel; the cast then gives null and only the closing remains.
    if (auto* below = dynamic_cast<Panel*>(source))
        below->DisableAllButtons();
    Close();
}
