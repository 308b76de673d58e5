/// A PostgreSQL of the test's own, in a temporary folder and on a socket there, whoever runs the test.
#pragma once

#include "tests/harness/servers/ChildProcess.h"

#include <QTemporaryDir>

#include <memory>

class PostgresProcess {
public:
    enum class Disk {
        /// As a real server keeps its data: what a benchmark measures.
        Synced,
        /// For tests, which never lose power. A restart's recovery then takes a moment, not the half minute that it
        /// can take on a busy disk once a few dozen databases were made, while a waiting client would be dropped.
        Unsynced,
    };

    explicit PostgresProcess(Disk disk = Disk::Unsynced);
    ~PostgresProcess();

    /// The URL of a new, empty database.
    QString CreateDatabase();
    void Restart();
    /// Brings it down until `Restart`.
    void Stop() { stop(); }

private:
    void start();
    void stop();

    /// Not under the test's home folder, which another user cannot enter.
    QTemporaryDir folder{QStringLiteral("/tmp/tessaro-postgres-XXXXXX")};
    Disk disk;
    std::unique_ptr<ChildProcess> process;
    int databases = 0;
};
