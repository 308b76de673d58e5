/// Stands in for the desktop's notifications, and like them outlasts a run of the game.
#pragma once

#include "platform/notifications/LocalPushNotifications.h"

struct NotificationRecord {
    std::optional<LocalNotification> Last;
    /// Empty while none waits.
    std::optional<int> SecondsAhead;
};

class RecordingNotifications : public LocalPushNotifications {
public:
    explicit RecordingNotifications(NotificationRecord& kept) : record(kept) {}

    void RegisterChannel(const QString& /*title*/) override {}
    void AddSchedule(const LocalNotification& notification, int seconds) override { record = {notification, seconds}; }
    void AllClear() override { record.SecondsAhead.reset(); }
    std::optional<QString> GetLastData() const override
    {
        return record.Last ? std::optional(record.Last->Data) : std::nullopt;
    }

private:
    NotificationRecord& record;
};
