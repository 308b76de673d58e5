#include "server/EpollDispatcher.h"
#include "server/Listener.h"
#include "server/Server.h"
#include "server/cli/CommandLine.h"
#include "server/cli/OperatorCommands.h"
#include "server/storage/Database.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/signalfd.h>

namespace {

/// Turns SIGTERM and SIGINT into a descriptor that the event loop can wait on. Must run before any thread starts.
int catchStopSignals()
{
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    return signalfd(-1, &stops, SFD_CLOEXEC);
}

/// The usual limit of 1,024 open files would be the limit on players.
void allowManyConnections()
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

void serve(const server::CommandLine& options)
{
    const QSocketNotifier stop(catchStopSignals(), QSocketNotifier::Read);
    QObject::connect(&stop, &QSocketNotifier::activated, &QCoreApplication::quit);
    allowManyConnections();

    const server::Settings settings = options.ServerSettings();
    const QHostAddress address = options.Address();
    // A database that cannot be used should stop the start, not fail the first player.
    const bool isPostgres = server::Database(settings.Database).IsPostgres();
    qInfo("Database: %s", isPostgres ? "PostgreSQL" : qUtf8Printable(settings.Database));

    server::Server server(settings);
    server::Listener listener(server, options.Tls());
    if (!listener.Listen(address, options.Port()))
        throw server::UsageError(QStringLiteral("Cannot listen: ") + listener.ErrorText());
    qInfo("Listening on %s", qUtf8Printable(listener.Url().toString()));
    QCoreApplication::exec();
    qInfo("Stopping");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_NO_GLIB", "1"); // Qt's own event loop is the quicker one for the workers' threads.
    // The relay's thread holds every client's socket.
    QCoreApplication::setEventDispatcher(new server::EpollDispatcher);
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessaro-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    qSetMessagePattern(QStringLiteral("%{time yyyy-MM-dd hh:mm:ss} %{type}: %{message}"));
    try {
        const server::CommandLine options(QCoreApplication::arguments());
        if (options.Command().isEmpty())
            serve(options);
        else
            server::RunOperatorCommand(options.Command(), options.ServerSettings().Database);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessaro-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
