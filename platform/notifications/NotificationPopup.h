/// One notification on the desktop, through the session's org.freedesktop.Notifications service. It stays until it is
/// clicked or dismissed, or this object goes.
#pragma once

#include "platform/notifications/StoredNotification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

class NotificationPopup : public QObject {
    Q_OBJECT

public:
    explicit NotificationPopup(const StoredNotification& notification);
    ~NotificationPopup() override;

    /// False from the start when the desktop has no notification service.
    bool IsShowing() const { return id != 0; }

signals:
    void clicked();
    void closed();

private slots:
    void onActionInvoked(uint invokedId);
    void onNotificationClosed(uint closedId);

private:
    QDBusMessage call(const QString& method, const QVariantList& arguments) const;

    QDBusConnection bus;
    uint id = 0;
};
