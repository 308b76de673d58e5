/// A notification with all that is needed to show it and to act on a click, kept in a file because the game may be
/// gone by then.
#pragma once

#include "platform/notifications/LocalPushNotifications.h"

#include <QStringList>

struct StoredNotification : LocalNotification {
    static std::optional<StoredNotification> Load(const QString& path);
    [[nodiscard]] bool Save(const QString& path) const;

    QString Sender;
    QString IconFile;
    /// The program and the arguments that a click starts.
    QStringList Command;
};
