/*
 * Supplies the reminder row with its time and opens the dialog that changes it. The time is
 * formatted anew from the settings at each read, so the view depends on the changed signal to ask
 * again.
 */
#include "menus/services/ServiceSettings.h"

#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"
#include "menus/services/reminders/ReminderSettingDialog.h"

ServiceSettings::ServiceSettings(QObject* parent) : SceneObject(parent)
{
    connect(&MenuStringManager::Instance(), &MenuStringManager::settingStringsChanged, this, &SceneObject::changed);
}

void ServiceSettings::OpenReminderSettingDialogAlone() const
{
    ReminderSettingDialog& dialog = ReminderSettingDialog::Instance();
    // The dialog is one shared instance, so a handler set by an earlier opener would still be
    // there when it closes. Here nothing is to follow.
    dialog.OnDialogClosedHandler = {};
    dialog.Open();
}

QString ServiceSettings::ReminderTime()
{
    const SettingManager& settings = SettingManager::Instance();
    return QString::asprintf("%d:%02d", settings.GetNotificationHour(), settings.GetNotificationMinute());
}
