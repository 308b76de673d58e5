/*
 * Starts a program, collects its output and error text in one buffer, and lets a test wait until a
 * pattern appears there. WaitFor and Output feed the same buffer, so text read by one is still
 * there for the other. The destructor kills the program.
 */
#include "tests/harness/servers/ChildProcess.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <csignal>
#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int PATIENCE_MS = 120'000;
constexpr uid_t NOBODY = 65534;

} // namespace

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments, User user)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(QStringLiteral("/"));
    if (user == User::Same) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temporaryFolder.path());
        process.setProcessEnvironment(environment);
    }
    process.setChildProcessModifier([user] {
        // Groups and group id go before the user id, because a process that has given up root may
        // no longer change them.
        if (user == User::Unprivileged && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0))
            _exit(EXIT_FAILURE);
        // Comes after the change of user, since Linux clears this setting when the effective user
        // id changes.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    process.start(program, arguments);
    if (!process.waitForStarted(PATIENCE_MS))
        throw std::runtime_error("Cannot start " + program.toStdString());
}

ChildProcess::~ChildProcess()
{
    process.kill();
    process.waitForFinished(PATIENCE_MS);
}

QString ChildProcess::WaitFor(const QString& pattern)
{
    for (const QDeadlineTimer deadline(PATIENCE_MS);;) {
        // Asked before the output is read, so that a last line written just before the exit is
        // still matched.
        const bool mayWriteMore = IsRunning() && !deadline.hasExpired();
        // Gives the last group: "port (\d+)" on "port 8080" gives "8080". A pattern without groups
        // gives the whole match.
        if (const QRegularExpressionMatch match = QRegularExpression(pattern).match(Output()); match.hasMatch())
            return match.capturedTexts().last();
        if (!mayWriteMore)
            throw std::runtime_error(process.program().toStdString() + " did not come up:\n" + output.toStdString());
        process.waitForReadyRead(100);
    }
}

int ChildProcess::Finish()
{
    process.waitForFinished(PATIENCE_MS);
    // A crash or a program still running gives -1.
    return !IsRunning() && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void ChildProcess::Signal(int number)
{
    // QProcess gives 0 as the id of a process that is not running, and kill takes 0 as the
    // caller's own process group.
    if (IsRunning())
        kill(static_cast<pid_t>(Id()), number);
}

bool ChildProcess::IsRunning()
{
    process.waitForFinished(0);
    return process.state() == QProcess::Running;
}

QString ChildProcess::Output()
{
    // Decodes the whole buffer each time, so a character split between two reads comes out whole.
    return QString::fromUtf8(output += process.readAll());
}
