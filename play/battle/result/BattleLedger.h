/// Books a battle in the player's records. A loss is deposited when it starts, so that running away does not pay.
#pragma once

#include "core/progress/BattleRecord.h"
#include "core/records/CourseParam.h"

namespace BattleLedger {

void ReserveLoss(const CourseParam& course, int opponentsRate);
void ReleaseLoss();
BattleRecord::Result ResultOf(int myTotal, int opponentsTotal);
/// A friend battle changes the counts and streaks, but neither the rate nor the leaderboard.
void Book(const CourseParam& course, BattleRecord::Result result, int opponentsRate, bool isFriendBattle);

} // namespace BattleLedger
