/// A My Course as the JSON file that is shared by link.
#pragma once

#include "core/records/MyCourseParam.h"

#include <optional>

namespace MyCourseFile {

QByteArray Write(const MyCourseParam& course);
/// Nothing unless the text is a JSON object whose members have the right types; an absent member keeps its default.
/// Only the shape is checked: the values are still a stranger's.
std::optional<MyCourseParam> Read(const QString& text);

} // namespace MyCourseFile
