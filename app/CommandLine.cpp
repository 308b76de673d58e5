/*
 * Turns the arguments into a CommandLine, or into a finished run whose text is already printed.
 * Syntax is checked first, then help and version are answered, then the values are checked, and
 * the first problem ends the parse. Callers must look at ExitCode before anything else, because
 * the other fields keep their defaults when it is set.
 */
#include "app/CommandLine.h"

#include "engine/Text.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

namespace {

constexpr char HELP[] = R"(Usage: tessaro [OPTIONS] [LINK]
Learn to write kanji by hand. LINK is a shared course's, "tessaro://mc?...";
if the game is already running on the profile, it opens there.

  --profile DIR    keep progress in DIR instead of your data folder
  --server URL     play through this server (ws:// or wss://) instead of the built-in one
  --config FILE    read FILE over the shipped configuration
  --size WxH       the window's size in pixels, which also fixes its shape
  --verbose        log what the game does
  --remind FILE    only show the reminder kept in FILE (the game's own timer does this)
  -h, --help       show this help
  -v, --version    show the version
)";

CommandLine answer(const QString& text)
{
    std::fputs(qUtf8Printable(text), stdout);
    return {.ExitCode = 0};
}

// Exit code 2 sets a wrong command line apart from the 1 that main returns when the game cannot
// start.
CommandLine mistake(const QString& text)
{
    std::fprintf(stderr, "tessaro: %s\nTry 'tessaro --help'.\n", qUtf8Printable(text));
    return {.ExitCode = 2};
}

// Also refuses text that is not a number, since toInt gives 0 for it.
bool isSensibleSide(int pixels)
{
    return pixels >= 200 && pixels <= 8000;
}

} // namespace

CommandLine CommandLine::Parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    for (const QString& name : {u"profile"_s, u"server"_s, u"config"_s, u"size"_s, u"remind"_s})
        parser.addOption({name, {}, u"value"_s});
    parser.addOption(QCommandLineOption(u"verbose"_s));
    parser.addOption(QCommandLineOption(QStringList{u"h"_s, u"help"_s}));
    parser.addOption(QCommandLineOption(QStringList{u"v"_s, u"version"_s}));
    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    // Help comes before the checks below, so it is shown even beside an unreadable configuration
    // file or a wrong size.
    if (parser.isSet(u"help"_s))
        return answer(QString::fromUtf8(HELP));
    if (parser.isSet(u"version"_s))
        return answer(u"Tessaro %1\n"_s.arg(QCoreApplication::applicationVersion()));

    CommandLine line{.ProfileFolder = parser.value(u"profile"_s),
                     .ConfigFile = parser.value(u"config"_s),
                     .ServerUrl = parser.value(u"server"_s),
                     .Link = parser.positionalArguments().value(0),
                     .IsVerbose = parser.isSet(u"verbose"_s)};
    if (parser.positionalArguments().size() > 1 || (!line.Link.isEmpty() && !line.Link.startsWith(u"tessaro:")))
        return mistake(u"The only argument can be one link, which begins with tessaro:."_s);
    if (!line.ConfigFile.isEmpty() && !QFileInfo(line.ConfigFile).isReadable())
        return mistake(u"Cannot read "_s + line.ConfigFile);
    if (!line.ServerUrl.isEmpty() && !line.ServerUrl.startsWith(u"ws://") && !line.ServerUrl.startsWith(u"wss://"))
        return mistake(u"A server's address begins with ws:// or wss://."_s);
    if (parser.isSet(u"size"_s)) {
        const QString size = parser.value(u"size"_s);
        // Everything after the first x is the height: 540x960 gives 540 and 960, while 540 alone
        // or 540x960x2 gives a height of 0 and is refused.
        line.WindowSize = {size.section(u'x', 0, 0).toInt(), size.section(u'x', 1).toInt()};
        if (!isSensibleSide(line.WindowSize->width()) || !isSensibleSide(line.WindowSize->height()))
            return mistake(u"A size looks like 540x960."_s);
    }
    line.ReminderFile = parser.value(u"remind"_s);
    return line;
}

// Paths are resolved against the current folder, so "saves" given in /games becomes
// --profile=/games/saves. The link, the size and --verbose belong to one run and are left out.
QStringList CommandLine::ArgumentsForSameGame() const
{
    QStringList arguments;
    if (!ProfileFolder.isEmpty())
        arguments << u"--profile="_s + QFileInfo(ProfileFolder).absoluteFilePath();
    if (!ConfigFile.isEmpty())
        arguments << u"--config="_s + QFileInfo(ConfigFile).absoluteFilePath();
    if (!ServerUrl.isEmpty())
        arguments << u"--server="_s + ServerUrl;
    return arguments;
}
