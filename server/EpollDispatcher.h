/// An event loop for a thread that holds thousands of sockets. Qt's own asks the kernel about every socket each time it
/// wakes, so with 3,000 open links each wake-up cost about a third of a millisecond however little had happened, and
/// the relay's thread spent most of its time asking. This one asks only about the sockets whose interest changed, and
/// hears only of those that are ready. A socket whose other end has hung up waits behind those that carry traffic, a
/// few at each turn: when thousands hang up at once, closing them would otherwise keep a live client waiting for all
/// of them, since the kernel reports sockets in the order in which they became ready. Linux only; install it with
/// `QCoreApplication::setEventDispatcher` before the application is made.
#pragma once

#include <QAbstractEventDispatcher>

#include <atomic>
#include <chrono>
#include <deque>
#include <set>
#include <unordered_map>
#include <vector>

namespace server {

class EpollDispatcher : public QAbstractEventDispatcher {
public:
    explicit EpollDispatcher(QObject* parent = nullptr);
    ~EpollDispatcher() override;
    Q_DISABLE_COPY_MOVE(EpollDispatcher)

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;

    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;

    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;

    void wakeUp() override;
    void interrupt() override;

private:
    using Clock = std::chrono::steady_clock;

    /// The notifiers of one descriptor, and what the kernel was last told to watch for.
    struct Watched {
        QSocketNotifier* Read = nullptr;
        QSocketNotifier* Write = nullptr;
        QSocketNotifier* Exception = nullptr;
        quint32 Events = 0;
        /// Off the kernel's list until its turn among the hang-ups comes.
        bool IsParked = false;
        /// Heard of once: a socket that stays open after its hang-up has been told is not parked again.
        bool HasHungUp = false;
    };
    struct Timer {
        qint64 Interval;
        Qt::TimerType Type;
        QObject* Object;
        Clock::time_point Due;
        /// While its event is being delivered: a nested event loop does not deliver it again.
        bool IsFiring = false;
    };

    /// Tells the kernel what the descriptor's notifiers now wait for.
    void watch(int descriptor, Watched& watched);
    /// Milliseconds until the next timer is due, or -1 when there is none.
    int untilNextTimer() const;
    int activateTimers();
    int activateSocketNotifiers(std::vector<QSocketNotifier*>& notifiers);
    /// Tells the notifiers of a few of the sockets that have hung up.
    int activateHangUps();
    void schedule(int timerId, Timer& timer, Clock::time_point due);

    int epoll;
    int wakeUps;
    std::atomic<bool> isWoken = false;
    std::atomic<bool> isInterrupted = false;
    std::unordered_map<int, Watched> watched;
    std::unordered_map<int, Timer> timers;
    std::set<std::pair<Clock::time_point, int>> dueTimes;
    /// Notifiers that are ready and yet to be told, of this turn and of any nested loop's; one that goes away meanwhile
    /// is cleared from them.
    std::vector<std::vector<QSocketNotifier*>*> activating;
    /// Sockets that have hung up, oldest first, whose notifiers are yet to be told.
    std::deque<int> hangUps;
};

} // namespace server
