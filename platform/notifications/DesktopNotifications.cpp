/*
 * Schedules one reminder and remembers it for later questions. AddSchedule fills `last` and `due`,
 * writes `last` to the file and asks the session timer to run the messenger on it. If either step
 * fails, a one-second watch in this process compares the clock with `due` and opens the popup
 * itself. AllClear stops both paths but leaves `last`, `due` and the file, so GetLastData can
 * still answer.
 */
#include "platform/notifications/DesktopNotifications.h"

#include "engine/Log.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Resources.h"
#include "platform/notifications/NotificationPopup.h"

#include <QFile>

namespace {

/// The notification service cannot read the game's packs.
QString unpackIcon()
{
    QFile icon(Profile::Instance().CachePath(u"icon_large.svg"_s));
    if (icon.open(QFile::WriteOnly))
        icon.write(Resources::Load(u"Sprites/icon_large.svg"_s).value_or(QByteArray()));
    return icon.fileName();
}

} // namespace

DesktopNotifications::DesktopNotifications(QStringList messenger, QStringList game)
    : messengerCommand(std::move(messenger)), gameCommand(std::move(game)),
      file(Profile::Instance().DataPath(u"reminder.json"_s)), sessionTimer(file)
{
    watch.setInterval(std::chrono::seconds(1));
    watch.callOnTimeout([this] { showIfDue(); });
}

// Defined here, where NotificationPopup is complete, because the unique_ptr must be able to delete
// it.
DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::AddSchedule(const LocalNotification& notification, int seconds)
{
    // `sender` is copied now, so RegisterChannel has to come before this call to have an effect.
    last = {notification, sender, unpackIcon(), gameCommand + QStringList{CLICK_LINK.toString()}};
    due = QDateTime::currentDateTimeUtc().addSecs(seconds);
    // Saved first, because the messenger gets nothing but the file's path; if saving fails, no
    // timer is requested.
    if (!last.Save(file) || !sessionTimer.Start(due, messengerCommand + QStringList{file}))
        watch.start();
}

void DesktopNotifications::showIfDue()
{
    if (QDateTime::currentDateTimeUtc() < due)
        return;
    // Without this the popup would be replaced every second.
    watch.stop();
    popup = std::make_unique<NotificationPopup>(last);
    // Queued, because the handler resumes the game, which deletes the popup.
    QObject::connect(
        popup.get(), &NotificationPopup::clicked, &watch, [this] { RunHandler(OnClickedHandler); },
        Qt::QueuedConnection);
}

void DesktopNotifications::AllClear()
{
    watch.stop();
    sessionTimer.Cancel();
    popup.reset();
}

std::optional<QString> DesktopNotifications::GetLastData() const
{
    // `due` becomes valid with the first AddSchedule of this run, so memory answers even if saving
    // failed.
    if (due.isValid())
        return last.Data;
    const std::optional<StoredNotification> stored = StoredNotification::Load(file);
    return stored ? std::optional(stored->Data) : std::nullopt;
}
