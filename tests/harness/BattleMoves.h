/// Moves around battles, by taps and strokes. The battle's course is the lowest grade.
#pragma once

#include "core/Configuration.h"
#include "core/progress/BattleRecord.h"
#include "core/records/CourseParam.h"
#include "tests/harness/Handwriting.h"

namespace Player {

/// Before the game boots: one question for each of these letters, and the messages between them cut short.
void UseShortBattles(Configuration& config, const QString& letters);

// From the home screen.
void StartRandomBattle();
void StartFriendBattle(const QString& keyword);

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
