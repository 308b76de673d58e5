/// A program that a test runs beside itself. It ends with this object, and with the test program if that crashes.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

class ChildProcess {
public:
    enum class User {
        Same,
        /// For programs that refuse to run as root.
        Unprivileged,
    };

    ChildProcess(const QString& program, const QStringList& arguments, User user = User::Same);
    ~ChildProcess();

    /// Waits for output that matches `pattern` and returns its last group. Throws when none comes.
    QString WaitFor(const QString& pattern);
    /// Waits for the end. The exit code, or -1 when a signal ended it.
    int Finish();
    void Signal(int number);

    qint64 Id() const { return process.processId(); }
    bool IsRunning();
    /// Standard output and error together, so far.
    QString Output();

private:
    /// The program's temporary files, which go with it even when it was killed.
    QTemporaryDir temporaryFolder;
    QProcess process;
    QByteArray output;
};
