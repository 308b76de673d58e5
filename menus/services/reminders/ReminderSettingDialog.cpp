/*
 * Loads the stored hour and minute into the two drums at each opening, so turns that were not
 * confirmed are forgotten. Finishing stores both values.
 */
#include "menus/services/reminders/ReminderSettingDialog.h"

#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"

void ReminderSettingDialog::Open()
{
    hours->Setup(SettingManager::Instance().GetNotificationHour());
    minutes->Setup(SettingManager::Instance().GetNotificationMinute());
    Dialog::Open();
}

void ReminderSettingDialog::OnFinished()
{
    SettingManager& settings = SettingManager::Instance();
    settings.SetNotificationHour(hours->GetSelectedValue());
    settings.SetNotificationMinute(minutes->GetSelectedValue());
    settings.SetIsSetUpFlag();
    // Comes after the setters so that whatever is refreshed finds the new time.
    MenuStringManager::Instance().UpdateCurrentSettingStrings();
    Close();
}
