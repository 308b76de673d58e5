/// What the quiz screen asks of the panel it was started from. A panel that starts courses derives from this as well.
/// What is scheduled here is to be started from that panel's `OnCourseEnded`.
#pragma once

#include <optional>

struct CourseParam;

class CourseSource {
public:
    virtual ~CourseSource() = default;

    /// The same course once more; for a battle's course, another battle.
    virtual void ScheduleReplay(const CourseParam& course, bool isYomiMode) = 0;
    /// Nothing is to follow the course.
    virtual void ClearScheduledCourse() = 0;
    /// The panel is about to come back into view, and cleared counts may have changed.
    virtual void RefreshCourseButtons() {}

    // For a panel with a list of courses.
    virtual bool HasCourseList() const { return false; }
    /// Nothing at the end of the list.
    virtual std::optional<int> FindNextCourseIndex() const { return std::nullopt; }
    virtual void SetActiveCourseIndexToNext() {}
    virtual void ScheduleCourse(int /*courseIndex*/) {}
};
