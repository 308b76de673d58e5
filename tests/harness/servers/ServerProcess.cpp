/*
 * Runs the server program as a child, and once more for each operator's command on the same
 * database. Port 0 lets the system pick a free port, and start reads the resulting URL from the
 * output. Restart takes the port from that URL, so a client finds the server where it was.
 */
#include "tests/harness/servers/ServerProcess.h"

#include "engine/Text.h"
#include "tests/support/TestProcess.h"

#include <csignal>

namespace {

QString program()
{
    return TestProcess::BuildPath(u"bin/tessaro-server"_s);
}

} // namespace

ServerProcess::ServerProcess(QStringList arguments, const QString& database)
    : arguments(std::move(arguments)), database(database.isEmpty() ? folder.filePath(u"server.sqlite"_s) : database)
{
    start(0);
}

void ServerProcess::Kill()
{
    process->Signal(SIGKILL);
    // Waits until the process is gone, so that the port and the database are released before
    // Restart uses them again.
    process->Finish();
}

void ServerProcess::Restart()
{
    Kill();
    start(QUrl(url).port());
}

ServerProcess::Outcome ServerProcess::Operate(const QStringList& command) const
{
    ChildProcess run(program(), QStringList{u"--database"_s, database} + command);
    const int exitCode = run.Finish();
    return {exitCode, run.Output()};
}

void ServerProcess::start(int port)
{
    process = std::make_unique<ChildProcess>(
        program(), QStringList{u"--database"_s, database, u"--port"_s, QString::number(port)} + arguments);
    url = process->WaitFor(uR"(Listening on (\S+)\n)"_s);
}
