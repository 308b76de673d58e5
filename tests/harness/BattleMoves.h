/// Moves around battles, by taps and strokes. The battle's course is the lowest grade.
#pragma once

#include "core/Configuration.h"
#include "core/progress/BattleRecord.h"
#include "core/records/CourseParam.h"
#include "tests/harness/Handwriting.h"

namespace Player {

/// Before the game boots: one question for each of these letters, and the messages between them cut short. With no
/// letters, the course's own, as many questions as `numQuestions`.
void UseShortBattles(Configuration& config, const QString& letters, int numQuestions = 0);

// From the home screen.
void StartRandomBattle();
void StartFriendBattle(const QString& keyword);
/// On the player's first own course, from its hub. Without a course of one's own, from the button beside the courses,
/// which can only join a friend who has one.
void StartMyCourseFriendBattle(const QString& keyword, bool hasCourse);

/// Writes whatever is asked, a stroke at a time, until `isDone`. Throws when that takes longer than any battle.
void WriteUntil(const std::function<bool()>& isDone, float speed = WRITING_SPEED);
bool IsBattleResultOpen();
/// From the result, through the rewards, to the dialog where it taps "exit" or "replay".
void FinishBattle(const QString& button = u"exit"_s);
/// Whether the home screen is back, with nothing over it.
bool IsBackHome();

CourseParam BattleCourse();
BattleRecord MyBattleRecord();
int CurrentQuestionNo();
/// The points of ink in the opponent's frames of the current question.
int CountOpponentsInk();

} // namespace Player
