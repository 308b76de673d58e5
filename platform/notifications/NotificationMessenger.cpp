/*
 * Shows one stored notification and runs an event loop until it is clicked, closed, or SIGTERM
 * arrives. Only a click goes on to start the stored command. The exit code is 1 if the file cannot
 * be used, the popup does not show or the command does not start, and 0 otherwise.
 */
#include "platform/notifications/NotificationMessenger.h"

#include "engine/Log.h"
#include "platform/notifications/NotificationPopup.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <csignal>
#include <sys/signalfd.h>

int RunNotificationMessenger(int& argc, char** argv, const QString& file)
{
    // Before any thread exists, so that the signal reaches only the descriptor.
    sigset_t termination;
    sigemptyset(&termination);
    sigaddset(&termination, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &termination, nullptr);

    const QCoreApplication application(argc, argv);
    // A blocked SIGTERM stays pending, so one that arrives before the event loop runs still ends
    // it.
    const QSocketNotifier terminated(signalfd(-1, &termination, SFD_CLOEXEC), QSocketNotifier::Read);
    QObject::connect(&terminated, &QSocketNotifier::activated, &application, &QCoreApplication::quit);

    const std::optional<StoredNotification> notification = StoredNotification::Load(file);
    if (!notification) {
        Log::Error(u"There is no reminder in "_s + file);
        return 1;
    }
    bool wasClicked = false;
    {
        // The popup lives in this block so that its destructor withdraws a notification still
        // showing before the game starts.
        const NotificationPopup popup(*notification);
        if (!popup.IsShowing())
            return 1;
        QObject::connect(&popup, &NotificationPopup::closed, &application, &QCoreApplication::quit);
        QObject::connect(&popup, &NotificationPopup::clicked, &application, [&wasClicked] {
            wasClicked = true;
            QCoreApplication::quit();
        });
        QCoreApplication::exec();
    }
    if (!wasClicked)
        return 0;
    // The game would inherit the mask.
    pthread_sigmask(SIG_UNBLOCK, &termination, nullptr);
    // `first()` needs a command that is not empty, which Load guarantees.
    return QProcess::startDetached(notification->Command.first(), notification->Command.mid(1)) ? 0 : 1;
}
