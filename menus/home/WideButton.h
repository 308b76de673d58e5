/// What a wide button stands for, a genre or a My Course, and what it therefore shows.
#pragma once

#include "core/records/CourseParam.h"

#include <QVariantMap>

struct WideButtonParam {
    ::Genre Genre = ::Genre::None;
    std::shared_ptr<::MyCourseParam> MyCourseParam{};
};

namespace WideButton {

/// The genres that have a button, in the order of the buttons.
QList<Genre> GetGenres();
/// The grade whose kanji a genre's sentences may use.
Grade GetGradeForGenre(Genre genre);
CourseParam GetCourseForGenre(Genre genre);

/// The fields that WideButton.qml shows, in the interface language.
QVariantMap Describe(const WideButtonParam& param);

} // namespace WideButton
