/*
 * Sets up a PostgreSQL data folder and runs the server on it, reachable only through a socket in
 * the same temporary folder. The short-lived programs go through run, which throws their output
 * when they fail, while the server stays a child between start and stop. The data folder outlives
 * stop, so Restart brings back the databases made before.
 */
#include "tests/harness/servers/PostgresProcess.h"

#include "engine/Text.h"

#include <QDir>

#include <csignal>

namespace {

constexpr auto USER = ChildProcess::User::Unprivileged;

/// Debian keeps these programs off the path.
QString program(const QString& name)
{
    const QDir versions(u"/usr/lib/postgresql"_s);
    const QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The entries come sorted by name and the last one is taken: of 15 and 16, the programs of 16.
    // Without such a folder the bare name is left to the path.
    return found.isEmpty() ? name : versions.filePath(found.last() + u"/bin/"_s + name);
}

void run(const QString& name, const QStringList& arguments)
{
    ChildProcess child(program(name), arguments, USER);
    if (child.Finish() != 0)
        throw std::runtime_error(child.Output().toStdString());
}

} // namespace

PostgresProcess::PostgresProcess(Disk disk) : disk(disk)
{
    // QTemporaryDir opens its folder to the owner alone, and the programs may run as another user,
    // who has to enter and write it.
    QFile::setPermissions(folder.path(),
                          QFile::permissions(folder.path()) | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    run(u"initdb"_s, {folder.filePath(u"data"_s), u"--username=tessaro"_s, u"--auth=trust"_s, u"--encoding=UTF8"_s,
                      u"--locale=C"_s, u"--no-sync"_s});
    start();
}

PostgresProcess::~PostgresProcess()
{
    stop();
}

QString PostgresProcess::CreateDatabase()
{
    const QString name = u"game%1"_s.arg(++databases);
    run(u"createdb"_s, {u"--host"_s, folder.path(), u"--username=tessaro"_s, name});
    return u"postgresql://tessaro@/%1?host=%2"_s.arg(name, folder.path());
}

void PostgresProcess::Restart()
{
    stop();
    start();
}

void PostgresProcess::start()
{
    // With no address to listen on there is no TCP port over which two runs could clash.
    QStringList arguments{u"-D"_s, folder.filePath(u"data"_s), u"-k"_s, folder.path(), u"--listen_addresses="_s};
    if (disk == Disk::Unsynced)
        arguments << u"-c"_s << u"fsync=off"_s;
    process = std::make_unique<ChildProcess>(program(u"postgres"_s), arguments, USER);
    process->WaitFor(u"ready to accept connections"_s);
}

void PostgresProcess::stop()
{
    process->Signal(SIGQUIT); // Its quickest way down that leaves no helper process behind.
    process->Finish();
}
