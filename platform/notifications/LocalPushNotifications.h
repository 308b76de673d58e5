/// The system's notifications, as far as the daily reminder needs them: one at a time, shown later.
#pragma once

#include "engine/Handler.h"

#include <QString>
#include <optional>

struct LocalNotification {
    QString Title;
    QString Message;
    /// Comes back through `GetLastData`.
    QString Data;
};

class LocalPushNotifications {
public:
    /// What the game is started with, or handed, when a notification is clicked outside it. It carries no data,
    /// because any web page can send the game a link.
    static constexpr QStringView CLICK_LINK = u"tessaro://reminder";

    virtual ~LocalPushNotifications() = default;

    /// The name that notifications appear under.
    virtual void RegisterChannel(const QString& title) = 0;
    virtual void AddSchedule(const LocalNotification& notification, int seconds) = 0;
    /// Cancels the notification that waits, and takes down the one that shows.
    virtual void AllClear() = 0;
    /// Of the notification scheduled last, in this run or an earlier one, cleared or not.
    virtual std::optional<QString> GetLastData() const = 0;

    /// A notification that this process showed was clicked.
    Handler OnClickedHandler;
};
