/*
 * Puts a notification on the desktop over a private D-Bus connection and turns the service's
 * signals into `clicked` and `closed`. The constructor subscribes, then sends Notify and keeps the
 * id it gets back. That id drives the rest: 0 means nothing shows, and signals with another id are
 * ignored.
 */
#include "platform/notifications/NotificationPopup.h"

#include "engine/Log.h"

#include <QDBusReply>
#include <QGuiApplication>
#include <QUuid>

namespace {

const QString SERVICE = u"org.freedesktop.Notifications"_s;
const QString PATH = u"/org/freedesktop/Notifications"_s;
constexpr int PATIENCE_MS = 3000;
constexpr int NEVER_EXPIRES = 0;

/// A connection of its own: Qt's shared one is tried once a run, and stays dead if the bus was not there yet.
QDBusConnection connectToSession()
{
    // Qt keeps connections by name, so a fresh name gives each popup one that it can drop without
    // touching another's.
    const QString name = QUuid::createUuid().toString();
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    return address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                             : QDBusConnection::connectToBus(address, name);
}

} // namespace

NotificationPopup::NotificationPopup(const StoredNotification& notification) : bus(connectToSession())
{
    // Subscribed before Notify, so that no signal about the new notification is missed.
    bus.connect(SERVICE, PATH, SERVICE, u"ActionInvoked"_s, this, SLOT(onActionInvoked(uint)));
    bus.connect(SERVICE, PATH, SERVICE, u"NotificationClosed"_s, this, SLOT(onNotificationClosed(uint)));

    // The type counts as well as the value: D-Bus checks the call's signature, which wants an
    // unsigned number here and a signed one for the expiry.
    constexpr uint REPLACES_NONE = 0;
    // Actions come in pairs of key and label; `default` is the one for a click on the notification
    // itself.
    const QStringList actions{u"default"_s, notification.Sender};
    const QVariantMap hints{{u"desktop-entry"_s, QGuiApplication::desktopFileName()}};
    const QDBusReply<uint> reply =
        call(u"Notify"_s, {notification.Sender, REPLACES_NONE, notification.IconFile, notification.Title,
                           notification.Message.toHtmlEscaped(), actions, hints, NEVER_EXPIRES});
    if (reply.isValid())
        id = reply.value();
    else
        Log::Warning(u"The desktop did not take the reminder: "_s + reply.error().message());
}

NotificationPopup::~NotificationPopup()
{
    if (IsShowing())
        call(u"CloseNotification"_s, {id});
    QDBusConnection::disconnectFromBus(bus.name());
}

QDBusMessage NotificationPopup::call(const QString& method, const QVariantList& arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, PATIENCE_MS);
}

void NotificationPopup::onActionInvoked(uint invokedId)
{
    // The service may report other programs' notifications too.
    if (invokedId == id)
        emit clicked();
}

void NotificationPopup::onNotificationClosed(uint closedId)
{
    if (closedId != id)
        return;
    // Cleared before the signal, so that receivers see IsShowing as false and the destructor sends
    // no CloseNotification.
    id = 0;
    emit closed();
}
