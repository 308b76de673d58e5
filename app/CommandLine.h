/// The game's command line. It is read before there is an application object, so `--help` needs no display.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

struct CommandLine {
    /// Prints help, the version or a mistake itself, and then sets `ExitCode`.
    static CommandLine Parse(const QStringList& arguments);
    /// What starts the game on the same profile and server again, from any folder.
    QStringList ArgumentsForSameGame() const;

    std::optional<int> ExitCode;
    QString ProfileFolder;
    QString ConfigFile;
    QString ServerUrl;
    QString Link;
    std::optional<QSize> WindowSize;
    bool IsVerbose = false;
    QString ReminderFile{};
};
