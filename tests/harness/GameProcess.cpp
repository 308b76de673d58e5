/*
 * Starts the built program as a child process and drives its window with xdotool. Output is
 * gathered in one log that WaitForLog reads forward, so each call takes up where the last one
 * stopped. Gestures are put together as one command list and handed over in a single call.
 */
#include "tests/harness/GameProcess.h"

#include "engine/Text.h"
#include "tests/support/TestProcess.h"

#include <QFile>
#include <QRegularExpression>

namespace {

constexpr int PATIENCE_MS = 60'000;
constexpr double STAGE_WIDTH = 1080;
// About one frame at 60 frames a second, slept by xdotool itself between its commands.
const QStringList ONE_FRAME{u"sleep"_s, u"0.016"_s};

QString xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(u"xdotool"_s, arguments);
    if (!tool.waitForFinished(PATIENCE_MS) || tool.exitCode() != 0)
        throw std::runtime_error("xdotool failed: " + tool.readAllStandardError().toStdString());
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

GameProcess::GameProcess(const QString& profileFolder, QSize windowSize)
    : pixelsPerUnit(windowSize.width() / STAGE_WIDTH)
{
    // With both channels merged, one reading loop sees all output in order.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(TestProcess::BuildPath(u"bin/tessaro"_s),
                  {u"--verbose"_s, u"--profile"_s, profileFolder, u"--size"_s,
                   u"%1x%2"_s.arg(windowSize.width()).arg(windowSize.height())});
}

GameProcess::~GameProcess()
{
    process.kill();
    process.waitForFinished();
}

QString GameProcess::WaitForLog(const QString& pattern)
{
    const QRegularExpression cue(pattern);
    // Lines already buffered are read before any waiting. Those after a match stay for the next
    // call, and the patience starts afresh with each arrival of output.
    do {
        while (process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine());
            log += line;
            if (const QRegularExpressionMatch match = cue.match(line); match.hasMatch())
                return match.captured(1);
        }
    } while (process.waitForReadyRead(PATIENCE_MS));
    throw std::runtime_error(u"The game never said \"%1\". Its log:\n%2"_s.arg(pattern, log).toStdString());
}

QStringList GameProcess::moveTo(QPointF position)
{
    // The first gesture looks the window up, waiting until it is visible, and later ones reuse the
    // id.
    if (windowId.isEmpty()) {
        windowId =
            xdotool({u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--pid"_s, QString::number(process.processId())})
                .section(u'\n', 0, 0);
    }
    // In a window 540 wide the factor is 0.5, so stage position (600, 400) is pixel (300, 200).
    const QPoint pixel = (position * pixelsPerUnit).toPoint();
    return {u"mousemove"_s, u"--window"_s, windowId, QString::number(pixel.x()), QString::number(pixel.y())};
}

void GameProcess::Tap(QPointF position)
{
    Drag({position});
}

void GameProcess::Drag(const std::vector<QPointF>& path)
{
    // The pointer is at the start before the button goes down. The path must hold at least one
    // position.
    QStringList script = moveTo(path.front()) << u"mousedown"_s << u"1"_s;
    for (const QPointF position : path)
        script << moveTo(position) << ONE_FRAME;
    xdotool(script << u"mouseup"_s << u"1"_s << ONE_FRAME);
}

double GameProcess::ResidentMegabytes() const
{
    QFile status(u"/proc/%1/status"_s.arg(process.processId()));
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("The game has ended.");
    // Takes the text between the label and the unit: "VmRSS: 204800 kB" gives 200 megabytes.
    const QString kilobytes = QString::fromUtf8(status.readAll()).section(u"VmRSS:"_s, 1).section(u"kB"_s, 0, 0);
    return kilobytes.toDouble() / 1024;
}
