/// Asks at what time of day the reminder should come: once in the first run, and from the settings.
#pragma once

#include "engine/Service.h"
#include "menus/services/reminders/TimeSettingScroller.h"
#include "ui/dialogs/Dialog.h"

class ReminderSettingDialog : public Dialog, public Service<ReminderSettingDialog> {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReminderSettingDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(TimeSettingScroller* HourSettingScroller MEMBER hours CONSTANT)
    Q_PROPERTY(TimeSettingScroller* MinuteSettingScroller MEMBER minutes CONSTANT)

public:
    void Open() override;
    Q_INVOKABLE void OnFinished();

private:
    TimeSettingScroller* hours = new TimeSettingScroller(24, false, this);
    TimeSettingScroller* minutes = new TimeSettingScroller(60, true, this);
};
