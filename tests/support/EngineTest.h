/// Virtual time for tests, a catcher for log lines, and a fixture that has the engine and nothing else.
#pragma once

#include "engine/EngineServices.h"
#include "tests/support/TestProcess.h"

#include <gmock/gmock.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

inline constexpr float FRAME_SECONDS = 1.0f / 60;

/// One frame, with the events before and after it.
void Step();
void RunFor(float seconds);
/// False when `seconds` of virtual time passed first.
[[nodiscard]] bool RunUntil(const std::function<bool()>& isDone, float seconds = 30);
/// The same at the pace of the wall clock, for when a socket, a thread or another process has to answer.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& isDone, float seconds = 30);

/// Collects what is logged while it lives, instead of printing it. Set TESSARO_TEST_LOG=1 to see it as well.
class LogCatcher {
public:
    LogCatcher();
    ~LogCatcher();

    /// The game's own warnings and errors.
    QStringList Lines;
    /// Warnings about a QML file.
    QStringList QmlWarnings;

    bool Has(const QString& text) const { return !Lines.filter(text).isEmpty(); }

private:
    static void catchMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    LogCatcher* outer;
    QtMessageHandler outerHandler;
};

/// A fresh profile, at noon on a fixed Wednesday.
EngineOptions TestEngineOptions(const QTemporaryDir& profile);

class EngineTest : public testing::Test {
protected:
    QTemporaryDir profileFolder;
    EngineServices engine{TestEngineOptions(profileFolder)};
};
