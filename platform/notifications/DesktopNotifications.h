/// Notifications on a Linux desktop. Where there is a systemd user session, its timer starts a messenger at the set
/// time, so the game may be closed; elsewhere the game keeps the time itself for as long as it runs.
#pragma once

#include "platform/notifications/SessionTimer.h"
#include "platform/notifications/StoredNotification.h"

#include <QTimer>
#include <memory>

class NotificationPopup;

class DesktopNotifications : public LocalPushNotifications {
public:
    /// `messenger`, given the notification's file, runs `RunNotificationMessenger`. `game` starts this game again.
    DesktopNotifications(QStringList messenger, QStringList game);
    ~DesktopNotifications() override;

    void RegisterChannel(const QString& title) override { sender = title; }
    void AddSchedule(const LocalNotification& notification, int seconds) override;
    void AllClear() override;
    std::optional<QString> GetLastData() const override;

private:
    void showIfDue();

    QStringList messengerCommand;
    QStringList gameCommand;
    QString sender;
    QString file;
    SessionTimer sessionTimer;
    /// Looks at the wall clock again and again: a single long wait would not count the time that the computer sleeps.
    QTimer watch;
    QDateTime due;
    StoredNotification last;
    std::unique_ptr<NotificationPopup> popup;
};
