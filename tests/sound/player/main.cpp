// Plays one resource through the game's audio until standard input closes. A program of its own, because Qt chooses
// its sound server once in a process.
#include "engine/Audio.h"
#include "tests/support/TestProcess.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <unistd.h>

int main(int argc, char** argv)
{
    const TestProcess process(argc, argv);
    const QString path = QCoreApplication::arguments().value(1);
    Audio audio(true);
    audio.SetMusicVolume(1);
    if (path.endsWith(u".ogg"))
        audio.PlayMusic(path);
    else
        audio.PlayEffect(path);

    const QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    return QCoreApplication::exec();
}
