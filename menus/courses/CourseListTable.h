/// The listed courses of every grade and of the introduction. Each kanji assignment has a resource of its own, which
/// is read when a list is first asked for.
#pragma once

#include "core/records/CourseParam.h"

#include <QJsonArray>

class CourseListTable {
public:
    /// Numbered from 1 in list order; empty when the player's assignment has no such list.
    QList<CourseParam> GetCourses(Classification classification, Grade grade, Genre genre);

private:
    void loadIfNeeded();

    QJsonArray courseListEntries;
    KanjiAssignment loadedAssignment = KanjiAssignment::None;
};
