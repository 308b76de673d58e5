/*
 * Sets up the environment first and builds the Qt application after it, because Qt reads the
 * platform and the locale during construction; the resources are mounted last. The variables stay
 * set for the whole process, but the temporary home goes with the object.
 */
#include "tests/support/TestProcess.h"

#include "engine/Memory.h"
#include "engine/storage/Resources.h"
#include "engine/view/Graphics.h"

#include <QGuiApplication>

TestProcess::TestProcess(int& argc, char** argv)
{
    ConfigureMemory();
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* folder : {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(folder, home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ConfigureGraphics();
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    // Qt keeps the reference to argc, so the caller's variable must outlive the application.
    application = std::make_unique<QGuiApplication>(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSARO_APP_ID));
    // Compiled QML is cached by file name, so each program of each build needs a cache of its own.
    qputenv("QML_DISK_CACHE_PATH", (QCoreApplication::applicationFilePath() + ".qmlcache").toUtf8());
    Resources::Mount();
}

// Defined here because unique_ptr needs the complete QGuiApplication to delete it.
TestProcess::~TestProcess() = default;

QString TestProcess::SourcePath(const QString& path)
{
    return QStringLiteral(SOURCE_ROOT "/") + path;
}

QString TestProcess::BuildPath(const QString& path)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + path);
}
