/// What every test and benchmark program sets up once: an application that is off screen unless a platform was asked
/// for, kept away from the user's own folders, with the game's data mounted.
#pragma once

#include <QTemporaryDir>
#include <memory>

class QGuiApplication;

class TestProcess {
public:
    TestProcess(int& argc, char** argv);
    ~TestProcess();

    /// A file of the project, from its root.
    static QString SourcePath(const QString& path);
    /// A file of the build, such as "bin/tessaro-server".
    static QString BuildPath(const QString& path);

private:
    QTemporaryDir home;
    std::unique_ptr<QGuiApplication> application;
};
