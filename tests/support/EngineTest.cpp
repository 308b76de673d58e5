/*
 * Steps the engine's clock by hand and collects log messages for tests. All the waiting comes down
 * to Step(): RunFor() and RunUntil() count frames of it, and WaitUntil() is RunUntil() with a real
 * pause inside its condition. Living catchers form a chain from `innermost` outwards, which the
 * one installed handler walks under a lock.
 */
#include "tests/support/EngineTest.h"

#include "engine/Log.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

void Step()
{
    QCoreApplication::processEvents();
    FrameClock::Instance().Advance(FRAME_SECONDS);
    QCoreApplication::processEvents();
    // Outside a running event loop, processEvents() leaves deleteLater() requests pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void RunFor(float seconds)
{
    for (long frames = std::lround(seconds / FRAME_SECONDS); frames > 0; --frames)
        Step();
}

bool RunUntil(const std::function<bool()>& isDone, float seconds)
{
    // The condition is asked before the count, so the state after the last frame still counts.
    for (long frames = std::lround(seconds / FRAME_SECONDS); !isDone(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

bool WaitUntil(const std::function<bool()>& isDone, float seconds)
{
    return RunUntil(
        [&] {
            // A frame's 16.67 ms are cut to 16 and polled about every 2 ms; only then does
            // RunUntil() take its step.
            for (const QDeadlineTimer frameEnd(static_cast<int>(FRAME_SECONDS * 1000)); !frameEnd.hasExpired();) {
                if (isDone())
                    return true;
                QThread::msleep(2);
                QCoreApplication::processEvents();
            }
            return false;
        },
        seconds);
}

namespace {
LogCatcher* innermost = nullptr;
QMutex catching;
} // namespace

LogCatcher::LogCatcher() : outer(std::exchange(innermost, this)), outerHandler(qInstallMessageHandler(catchMessage)) {}

LogCatcher::~LogCatcher()
{
    // Puts back what the constructor saved, so catchers must go in the reverse order of their
    // making.
    qInstallMessageHandler(outerHandler);
    innermost = outer;
}

void LogCatcher::catchMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QMutexLocker lock(&catching);
    const bool isOurs = qstrcmp(context.category, Log::CATEGORY) == 0;
    const bool isAboutQml = !isOurs && (message.contains(u".qml") || message.contains(u"QML ") ||
                                        QByteArrayView(context.file).endsWith(".qml"));
    for (LogCatcher* catcher = innermost; catcher; catcher = catcher->outer) {
        if (isOurs)
            catcher->Lines.append(message);
        else if (isAboutQml && type != QtDebugMsg && !catcher->QmlWarnings.contains(message))
            catcher->QmlWarnings.append(message);
    }
    // Fatal messages are printed because Qt aborts once the handler returns.
    if (type == QtFatalMsg || type == QtDebugMsg || !(isOurs || isAboutQml) ||
        qEnvironmentVariableIsSet("TESSARO_TEST_LOG"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

EngineOptions TestEngineOptions(const QTemporaryDir& profile)
{
    return {.ProfileFolder = profile.path(), .StartDate = QDateTime({2026, 4, 15}, {12, 0})};
}
