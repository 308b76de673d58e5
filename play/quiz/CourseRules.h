/// How each kind of course is posed: its caption, its plate, and which of its sentences can be answered at all.
#pragma once

#include "core/records/CourseParam.h"
#include "ui/sentence/SentenceGrid.h"

namespace CourseRules {

bool IsBattle(const CourseParam& course);
bool IsFourWordPuzzle(const CourseParam& course);
/// A poem is revealed phrase by phrase.
bool IsQuizMode(const CourseParam& course);
/// Tracing and copying given letters, with no score and no reward.
bool IsPractice(const CourseParam& course);

QString GetSubtitle(const CourseParam& course);
bool HasTallPlate(const CourseParam& course);
PlateLayoutType GetPlateLayoutType(const CourseParam& course);
bool OffersSpeech(const CourseParam& course, const QList<QuestionEntry>& question, bool isYomiMode);

/// The sentences of a question that can be posed in turn on the same frames. Players and peers write sentences too, so
/// one may have no blank, a blank beyond the last line or with no model, or a reading that cannot be entered.
QList<QuestionEntry> KeepAnswerable(const QList<QuestionEntry>& question, const CourseParam& course);

} // namespace CourseRules
