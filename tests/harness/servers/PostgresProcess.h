/// A PostgreSQL of the test's own, in a temporary folder and on a socket there, whoever runs the test.
#pragma once

#include "tests/harness/servers/ChildProcess.h"

#include <QTemporaryDir>

#include <memory>

class PostgresProcess {
public:
    PostgresProcess();
    ~PostgresProcess();

    /// The URL of a new, empty database.
    QString CreateDatabase();
    void Restart();

private:
    void start();
    void stop();

    /// Not under the test's home folder, which another user cannot enter.
    QTemporaryDir folder{QStringLiteral("/tmp/tessaro-postgres-XXXXXX")};
    std::unique_ptr<ChildProcess> process;
    int databases = 0;
};
