/// The game's command line. It is read before there is an application object, so `--help` needs no display.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

struct CommandLine {
    /// Prints help, the version or a mistake itself, and then sets `ExitCode`.
    static CommandLine Parse(const QStringList& arguments);

    std::optional<int> ExitCode;
    QString ProfileFolder;
    QString ConfigFile;
    QString ServerUrl;
    std::optional<QSize> WindowSize;
    bool IsVerbose = false;
};
