/// The home screen's diary: on which days the game was played, in whole local calendar days.
#pragma once

namespace PlayDays {

inline constexpr int MAX_DAY_OFFSET = 35;

/// `MAX_DAY_OFFSET` also stands for longer ago, for never, and for a last visit that lies in the future.
int GetElapsedDaysSinceLastPlayedDay();
void RecordFirstPlayIfNew();
/// Notes today as played and, on any day but the device's very first, counts it into the run of days; that first day
/// starts with no run. True when that earns the daily bonus: on the first visit of any day but the very first.
[[nodiscard]] bool RecordVisit();

} // namespace PlayDays
