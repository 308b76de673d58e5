/*
 * Starts the game in stages, several of which can end the run: command line, reminder, display,
 * data, and another game on the profile. The services are built only once this process is known to
 * be the first on its profile. The locals of main are destroyed in reverse, so the game goes
 * before the single instance and the application.
 */
#include "app/CommandLine.h"
#include "app/Services.h"
#include "app/wiring/Wiring.h"
#include "engine/Log.h"
#include "engine/Memory.h"
#include "engine/storage/Resources.h"
#include "engine/view/Graphics.h"
#include "platform/SingleInstance.h"
#include "platform/SystemSpeech.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/notifications/NotificationMessenger.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QScreen>
#include <cstdio>

namespace {

int fail(const char* message)
{
    std::fprintf(stderr, "tessaro: %s\n", message);
    return 1;
}

// QT_QPA_PLATFORM counts too, because it can choose a platform such as offscreen, which needs no
// display server.
bool hasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

/// All of a portrait screen; on a desktop, a phone's shape that leaves room for the title bar.
QSize defaultWindowSize()
{
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    if (screen.height() > screen.width())
        return screen;
    // Integer steps keep the shape at exactly 9:16. A height of 1040 gives 936, then a unit of 58,
    // so 522x928; from a height of 1067 the limit of 60 holds the window at 540x960.
    const int unit = std::min(screen.height() * 9 / 10 / 16, 60);
    return {9 * unit, 16 * unit};
}

// Needs the application object: the argument of value_or is computed in any case, so the screen is
// asked for its size even when --size is given.
GameOptions optionsFor(const CommandLine& line)
{
    GameOptions options{.Engine = {.ProfileFolder = line.ProfileFolder,
                                   .Clock = FrameClock::Mode::RealTime,
                                   .Seed = QRandomGenerator::system()->generate(),
                                   .ScreenPixels = line.WindowSize.value_or(defaultWindowSize()),
                                   .UseAudioDevice = true},
                        .Config = Configuration::Load(line.ConfigFile),
                        .LaunchLink = line.Link};
    if (!line.ServerUrl.isEmpty())
        options.Config.ServerUrl = line.ServerUrl;
    options.OpenAddress = OpenInBrowser;
    options.CreateNotifications = [arguments = line.ArgumentsForSameGame()] {
        const QString program = QCoreApplication::applicationFilePath();
        return std::make_unique<DesktopNotifications>(QStringList{program, u"--remind"_s},
                                                      QStringList{program} + arguments);
    };
    options.CreateSpeechEngine = [] { return std::make_unique<SystemSpeech>(); };
    return options;
}

void onStartedAgain(const QString& link)
{
    Stage::Instance().Raise();
    OpenGameLink(link);
}

} // namespace

int main(int argc, char** argv)
{
    ConfigureMemory();
    QCoreApplication::setApplicationName(u"tessaro"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    // Names the desktop entry to the window system, the reminders and the software centre.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSARO_APP_ID));
    const CommandLine line = CommandLine::Parse(QStringList(argv, argv + argc));
    if (line.ExitCode)
        return *line.ExitCode;
    // A reminder is shown without a game, so this leaves before the display check and before
    // looking for another game on the profile.
    if (!line.ReminderFile.isEmpty())
        return RunNotificationMessenger(argc, argv, line.ReminderFile);
    if (!hasDisplay())
        return fail("There is no display to open the game's window on. Start it from a desktop, or set DISPLAY.");
    if (line.IsVerbose)
        QLoggingCategory::setFilterRules(QLatin1String(Log::CATEGORY) + u".info=true"_s);

    ConfigureGraphics();
    const QGuiApplication application(argc, argv);
    if (!Resources::Mount())
        return fail("The game's data is missing: it belongs in share/tessaro beside the program's folder.");
    QGuiApplication::setApplicationDisplayName(u"Tessaro"_s);
    QGuiApplication::setWindowIcon(QIcon(Resources::FilePath(u"Sprites/AppIcon.svg"_s)));

    const SingleInstance instance(Profile(line.ProfileFolder).Folder());
    // A second start passes its link to the running game and ends with 0, or with 1 if the link
    // could not be handed over.
    if (!instance.IsFirst())
        return instance.HandOver(line.Link) ? 0 : fail("Another game is using this profile, and does not answer.");

    const Services game(optionsFor(line));
    // Connected after the game is built, because the handler uses the stage and the link features.
    QObject::connect(&instance, &SingleInstance::startedAgain, &Stage::Instance(), onStartedAgain);
    const int exitCode = QGuiApplication::exec();
    // Runs while the services still exist; game is destroyed only when main returns.
    FrameClock::Instance().Quit();
    return exitCode;
}
