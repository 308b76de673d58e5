/*
 * Shows reminders through a real notification daemon on a private message bus, and clicks them
 * with the daemon's own control tool. One test has the running game show the reminder; the other
 * runs the command that the game handed to its timer at shutdown. Small shell scripts stand in for
 * the session's tools and for the game to be started, and note their arguments for the tests to
 * read. The environment has to be set before the daemon or the game starts, since child processes
 * inherit it.
 */
#include "menus/services/reminders/ReminderQuestion.h"
#include "platform/notifications/DesktopNotifications.h"
#include "play/quiz/QuestionPanel.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/servers/ChildProcess.h"

#include <QDir>
#include <QtCore/qtestsupport_core.h>
#include <csignal>

namespace {

QString dunstctl(const QStringList& arguments)
{
    ChildProcess control(u"dunstctl"_s, arguments);
    control.Finish();
    return control.Output().trimmed();
}

// Asks the daemon again and again for up to 30 seconds. Waiting for 0 also serves to wait until a
// new daemon answers at all.
[[nodiscard]] bool waitForPopups(int count)
{
    return QTest::qWaitFor(
        [count] {
            return dunstctl({u"count"_s, u"displayed"_s}) == QString::number(count);
        },
        30'000);
}

/// A real notification daemon on a bus of its own. The session's systemd is absent, or else played by scripts.
class DesktopReminder : public GameTest {
protected:
    DesktopReminder()
    {
        // Blocks until the bus has printed its address, without which the daemon could not find
        // it.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.WaitFor(u"(unix:.*)\n"_s).toUtf8());
        qputenv("XDG_RUNTIME_DIR", desktop.path().toUtf8());
        daemon.emplace(u"dunst"_s, QStringList{u"-print"_s, u"-config"_s, u"/dev/null"_s});
        EXPECT_TRUE(waitForPopups(0));

        // Called when the game boots. The first command shows a reminder once the game is gone;
        // the second starts the game on a click, and here just records.
        Options.CreateNotifications = [this] {
            return std::make_unique<DesktopNotifications>(
                QStringList{TestProcess::BuildPath(u"bin/tessaro"_s), u"--remind"_s},
                QStringList{WriteRecorder(u"game"_s)});
        };
    }
    ~DesktopReminder() override
    {
        // Puts back what the member initialisers saved before the constructor's body changed it.
        qputenv("PATH", searchPath);
        qputenv("XDG_RUNTIME_DIR", runtimeFolder);
    }

    /// A program that only notes its arguments.
    QString WriteRecorder(const QString& name) const
    {
        QFile script(desktop.filePath(name));
        script.open(QFile::WriteOnly);
        // The record lies beside the script, one argument to a line, and each run overwrites the
        // one before.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script.fileName();
    }
    QStringList ArgumentsOf(const QString& name) const
    {
        QFile record(desktop.filePath(name + u".arguments"_s));
        // An empty list means that the program has not run yet.
        return record.open(QFile::ReadOnly) ? QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                            : QStringList();
    }
    void PretendSystemdSession() const
    {
        // The folder makes a systemd session seem present, and the scripts come first in PATH, so
        // they are found before the real tools.
        QDir(desktop.path()).mkpath(u"systemd/private"_s);
        WriteRecorder(u"systemd-run"_s);
        WriteRecorder(u"systemctl"_s);
        qputenv("PATH", desktop.path().toUtf8() + ':' + searchPath);
    }

    ReminderQuestion Scheduled() const
    {
        return ReminderQuestion::FromData(
                   StoredNotification::Load(ProfileFolder.filePath(u"reminder.json"_s)).value().Data)
            .value();
    }
    static void ExpectPosed(const ReminderQuestion& question)
    {
        const auto plate = [] { return QuestionPanel::Instance().Cycle->Plate(); };
        // The plate is fetched anew at each poll, as it can still be null while the game is on its
        // way to the question.
        ASSERT_TRUE(WaitUntil([&] { return plate() && plate()->IsShowing(); }));
        EXPECT_EQ(plate()->GetCurrentEntry().QuestionString, question.Entry.QuestionString);
    }

    QByteArray searchPath = qgetenv("PATH");
    QByteArray runtimeFolder = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir desktop;
    ChildProcess bus{u"dbus-daemon"_s,
                     {u"--config-file="_s + TestProcess::SourcePath(u"tests/platform/notifications/bus.conf"_s),
                      u"--print-address"_s}};
    // Optional because it can start only after the bus address is set. Declared after the bus, it
    // is also destroyed before it.
    std::optional<ChildProcess> daemon;
};

} // namespace

TEST_F(DesktopReminder, TheRunningGameShowsItAndAClickPosesItsSentence)
{
    Boot();
    // One second before the reminder is due at 17:30, so the popup follows soon after the pause.
    Calendar::Instance().SetNow({Calendar::Instance().Today(), QTime(17, 29, 59)});
    FrameClock::Instance().SetPaused(true);
    const ReminderQuestion question = Scheduled();
    ASSERT_TRUE(waitForPopups(1));

    dunstctl({u"action"_s});
    ExpectPosed(question);
    // The daemon prints what it shows; ending it makes its output complete before the message is
    // looked for.
    daemon->Signal(SIGTERM);
    daemon->Finish();
    EXPECT_TRUE(daemon->Output().contains(question.ToMessage())) << daemon->Output().toStdString();
}

TEST_F(DesktopReminder, AfterQuittingTheTimerShowsItAndAClickStartsTheGameOnItsSentence)
{
    PretendSystemdSession();
    Boot();
    Shutdown();
    const QStringList timer = ArgumentsOf(u"systemd-run"_s);
    const QString unit = timer.filter(u"--unit="_s).value(0).section(u'=', 1);
    // The last argument of systemctl is a pattern, and it has to match the name under which the
    // timer was started.
    EXPECT_TRUE(QDir::match(ArgumentsOf(u"systemctl"_s).last(), unit)) << "The game could not cancel its timer.";
    // What follows "--" is the command that the timer would run.
    const QStringList command = timer.mid(timer.indexOf(u"--"_s) + 1);

    // Cancelling the timer ends a messenger, which takes its notification with it.
    ChildProcess cancelled(command.first(), command.mid(1));
    ASSERT_TRUE(waitForPopups(1));
    cancelled.Signal(SIGTERM);
    EXPECT_EQ(cancelled.Finish(), 0);
    ASSERT_TRUE(waitForPopups(0));
    EXPECT_TRUE(ArgumentsOf(u"game"_s).isEmpty());

    ChildProcess messenger(command.first(), command.mid(1));
    ASSERT_TRUE(waitForPopups(1));
    dunstctl({u"action"_s});
    EXPECT_EQ(messenger.Finish(), 0);
    // The messenger may end before the game it started has written its record.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ArgumentsOf(u"game"_s).isEmpty(); }));

    // The click's link has to be in place before Boot, as a fresh start reads it there.
    Options.LaunchLink = ArgumentsOf(u"game"_s).last();
    Boot();
    ExpectPosed(Scheduled());
}
