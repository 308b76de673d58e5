/// Has the user's systemd run a command once, later, whether or not the game is still there. Its timers are
/// transient: nothing is installed, and they end with the user's session.
#pragma once

#include <QDateTime>
#include <QStringList>

class SessionTimer {
public:
    /// Objects with the same `owner` share their timers, from one run to the next.
    explicit SessionTimer(const QString& owner);

    /// False when there is no systemd user session, or it refused.
    [[nodiscard]] bool Start(const QDateTime& due, QStringList command) const;
    /// Also ends a command that has begun, but not what that has started.
    void Cancel() const;

private:
    QString unitPrefix;
};
