/// Applies a My Course's posing settings: which of its kanji or sentences come first, and which make it into a play.
#pragma once

#include "core/records/MyCourseParam.h"

namespace MyCoursePicker {

/// The selected kanji, those that the course's priority favours first.
QStringList SortLettersByPriority(const MyCourseParam& course);

/// The sentences of one play: favoured ones first, counted from the course's start number and wrapping around.
QList<QuestionEntry> PickEntries(const MyCourseParam& course);

} // namespace MyCoursePicker
