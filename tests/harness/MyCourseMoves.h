/// Moves among the player's own courses, and courses to start from.
#pragma once

#include "core/mycourse/MyCourseParamManager.h"

namespace Player {

/// These store a course without the editors.
MyCoursePtr AddKanjiCourse(const QString& title, const QString& kanji);
MyCoursePtr AddSentenceCourse(const QString& title, const QStringList& sentences);

/// From the home screen to the editor of a new course of this kind, such as "MY_COURSE_KIND_KANJI".
void BeginCourse(const QString& kind);
/// From the home screen to a course's hub.
void OpenMyCourse(int number);

/// Replaces the text of a field of several lines, and ends the typing.
void FillLines(const QString& field, const QString& text);
/// Taps cells of the sentence editor's plate, counted from 1.
void TapCells(const QList<int>& cells);
/// In a sentence course's editor: adds a question with these cells as its blanks.
void AddQuestion(const QString& sentence, const QList<int>& blankCells);

/// From a course's hub, through the question and its terms, until the upload starts.
void ShareCourse();

} // namespace Player
