/*
 * Hands a command to the user's systemd as a transient timer, and stops such timers by name. Start
 * and Cancel both go through askSession, which runs a command-line tool and waits for its result.
 * They are tied together by the unit prefix alone, made from the owner's digest, so a later run
 * can cancel what an earlier one started.
 */
#include "platform/notifications/SessionTimer.h"

#include "engine/Log.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QProcess>

namespace {

bool askSession(const QString& program, const QStringList& arguments)
{
    constexpr int PATIENCE_MS = 3000;
    // Spares starting a process that could only fail where no user manager runs.
    if (!QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + u"/systemd/private"_s))
        return false;
    QProcess process;
    process.start(program, QStringList{u"--user"_s, u"--quiet"_s} + arguments);
    // False also when the program cannot start or is still running after 3 seconds.
    if (process.waitForFinished(PATIENCE_MS) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    Log::Warning(u"%1 failed: %2"_s.arg(program, QString::fromUtf8(process.readAllStandardError()).trimmed()));
    return false;
}

QString shortDigest(const QString& text)
{
    // 12 hexadecimal digits, whatever the text, so an owner such as a file path adds no characters
    // that a unit name would not allow.
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(12));
}

} // namespace

SessionTimer::SessionTimer(const QString& owner) : unitPrefix(u"tessaro-reminder-%1-"_s.arg(shortDigest(owner))) {}

// `command` holds the program, then its arguments. Fractions of a second in `due` are dropped:
// 10:00:05.700 is set as 10:00:05. KillMode=process is what lets Cancel end the command and spare
// its children.
bool SessionTimer::Start(const QDateTime& due, QStringList command) const
{
    // systemd expands variables in the arguments, though not in the program's path.
    for (qsizetype i = 1; i < command.size(); ++i)
        command[i].replace(u'$', u"$$"_s);
    // A new name each time: a unit lingers for as long as a game that it started runs.
    const QStringList options{u"--unit="_s + unitPrefix + QString::number(QDateTime::currentMSecsSinceEpoch()),
                              u"--description=Tessaro's daily reminder"_s,
                              u"--on-calendar=%1 UTC"_s.arg(due.toUTC().toString(u"yyyy-MM-dd HH:mm:ss")),
                              u"--timer-property=AccuracySec=1s"_s,
                              u"--property=KillMode=process"_s,
                              u"--collect"_s,
                              u"--"_s};
    return askSession(u"systemd-run"_s, options + command);
}

void SessionTimer::Cancel() const
{
    // The pattern has no unit type, so it matches the timers and the services they started,
    // whatever time their names end in.
    askSession(u"systemctl"_s, {u"stop"_s, u"--no-block"_s, unitPrefix + u'*'});
}
