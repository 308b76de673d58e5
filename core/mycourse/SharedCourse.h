/// What comes from another player with a shared course: its link and its file. Neither is trusted.
#pragma once

#include "core/records/MyCourseParam.h"

#include <optional>

namespace SharedCourse {

/// A course link up to its file path.
constexpr QStringView LINK_PREFIX = u"tessaro://mc?";

/// The file path that a course link carries; nothing unless it has exactly the shape of one.
std::optional<QString> FilePathOf(const QString& link);

/// The course in a file, unshared and without an id; nothing if the editors could not have made it.
std::optional<MyCourseParam> Import(const QString& fileText);

} // namespace SharedCourse
