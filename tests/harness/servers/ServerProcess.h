/// The real `tessaro-server` on a free loopback port. Give a game its `Url()`, and pace the game with `WaitUntil`.
#pragma once

#include "net/Endpoint.h"
#include "tests/harness/servers/ChildProcess.h"

#include <QTemporaryDir>

class ServerProcess {
public:
    struct Outcome {
        int ExitCode;
        QString Output;
    };

    /// Returns once it listens. Without a `database`, on a SQLite file of its own.
    explicit ServerProcess(QStringList arguments = {}, const QString& database = {});

    const QString& Url() const { return url; }
    net::Endpoint Endpoint() const { return net::Endpoint::At(QUrl(url)); }
    const QString& Database() const { return database; }
    ChildProcess& Process() { return *process; }

    /// With no chance to tidy up.
    void Kill();
    /// On the same port and database.
    void Restart();
    /// Runs an operator's command, such as {"comments", "accept", kanji, uid}.
    Outcome Operate(const QStringList& command) const;

private:
    void start(int port);

    QTemporaryDir folder;
    QStringList arguments;
    QString database;
    QString url;
    std::unique_ptr<ChildProcess> process;
};
