/// Moves on the quiz screen: starting a course without the menus, answering its questions, and leaving it.
#pragma once

#include "core/records/CourseParam.h"

class YomiInputFrame;

namespace Player {

CourseParam GradeCourse(Grade grade, const QString& letters, const QString& type = ParamTable::COURSE_TYPE_NORMAL);
CourseParam GenreCourse(Genre genre, const QString& letters = {}, int courseNo = 1);
/// A My Course of these sentences, in this order.
CourseParam SentenceCourse(const QStringList& sentences);
/// Opens the quiz screen over whatever is showing, and waits for it.
void StartCourse(const CourseParam& course, bool isYomiMode = false);

/// Waits for a stranger to drift by, and taps it in passing.
void TapStranger();

/// The reading frame that takes input, waiting a while for one to open.
YomiInputFrame& FindReadingFrame();
/// Taps a free tile for each letter.
void SpellReading(const QString& kana);
/// Waits for the next blank, reading or page of text and gets it right. False when the questions are over instead.
bool AnswerNext();
/// Answers all that is left; the result, or an introduction's reward, is then on its way.
void AnswerAll();
/// From the result, through the reward, to the course-cleared dialog, where it taps "exit", "replay" or "next".
void FinishCourse(const QString& button = u"exit"_s);

} // namespace Player
