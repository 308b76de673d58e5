/// What the quiz screen is asked to pose. Copies share the My Course, so counters raised during a
/// play reach the stored course.
#pragma once

#include "core/Enums.h"
#include "core/ParamTable.h"
#include "core/records/MyCourseParam.h"
#include "core/records/QuestionEntry.h"

#include <memory>
#include <optional>

struct CourseParam {
    ::Classification Classification = ::Classification::None;
    ::Grade Grade = ::Grade::Ten_N5;
    ::Genre Genre = ::Genre::None;
    QString Type = ParamTable::COURSE_TYPE_NORMAL; ///< One of `ParamTable::COURSE_TYPE_*`.
    QStringList QuestionLetters{};                 ///< The kanji to pose, when the course names them.
    int CourseNo = 0;                              ///< 1-based within its category.
    int GlobalCourseIndex = 0;                     ///< Index over all courses of the category list.
    QString TitleKey{};                            ///< Text key of the title; empty for none.
    std::optional<QuestionEntry> OneShotQuestionEntry{};
    std::shared_ptr<::MyCourseParam> MyCourseParam{};
};
