#include "menus/home/PlayDays.h"

#include "core/settings/SettingManager.h"
#include "engine/Calendar.h"

namespace PlayDays {

int GetElapsedDaysSinceLastPlayedDay()
{
    const SettingManager& settings = SettingManager::Instance();
    const QDate last(settings.GetLastPlayedYear(), settings.GetLastPlayedMonth(), settings.GetLastPlayedDay());
    const qint64 days = last.daysTo(Calendar::Instance().Today());
    return last.isValid() && days >= 0 && days < MAX_DAY_OFFSET ? static_cast<int>(days) : MAX_DAY_OFFSET;
}

void RecordFirstPlayIfNew()
{
    SettingManager& settings = SettingManager::Instance();
    if (settings.GetAppStartCounter() != 0 && settings.GetFirstPlayedYear() != 0)
        return;
    const QDate today = Calendar::Instance().Today();
    settings.SetFirstPlayedYear(today.year());
    settings.SetFirstPlayedMonth(today.month());
    settings.SetFirstPlayedDay(today.day());
}

bool RecordVisit()
{
    const int days = GetElapsedDaysSinceLastPlayedDay();
    if (days == 0)
        return false;

    SettingManager& settings = SettingManager::Instance();
    const bool hasPlayedBefore = settings.GetLastPlayedYear() != 0;
    // The very first visit only opens the diary: a run of days starts with a visit on a later day. A run that the
    // account brings to a device that has no day of its own yet is not known to go on, and ends.
    settings.SetContinuousPlayDays(!hasPlayedBefore ? 0 : days == 1 ? settings.GetContinuousPlayDays() + 1 : 1);
    const QDate today = Calendar::Instance().Today();
    settings.SetLastPlayedYear(today.year());
    settings.SetLastPlayedMonth(today.month());
    settings.SetLastPlayedDay(today.day());
    return hasPlayedBefore;
}

} // namespace PlayDays
