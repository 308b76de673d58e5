#include "server/EpollDispatcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimerEvent>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace server {
namespace {

/// Ready descriptors taken from the kernel at a time; the rest come on the next turn.
constexpr int MAX_EVENTS = 512;
/// Hung-up sockets told at each turn. Closing a link and deleting it took about 75 µs, so this is a few milliseconds.
constexpr size_t HANG_UPS_A_TURN = 64;
constexpr quint32 HUNG_UP = EPOLLRDHUP | EPOLLHUP | EPOLLERR;

int millisecondsUntil(std::chrono::steady_clock::time_point due)
{
    using namespace std::chrono;
    const auto left = due - steady_clock::now();
    if (left <= steady_clock::duration::zero())
        return 0;
    // Rounded up: waking a little early would only find nothing due and wait again.
    return static_cast<int>(std::min<milliseconds::rep>(ceil<milliseconds>(left).count(), INT_MAX));
}

} // namespace

EpollDispatcher::EpollDispatcher(QObject* parent)
    : QAbstractEventDispatcher(parent), epoll(epoll_create1(EPOLL_CLOEXEC)),
      wakeUps(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (epoll < 0 || wakeUps < 0)
        qFatal("Cannot make an event loop: %s", std::strerror(errno));
    epoll_event wake{};
    wake.events = EPOLLIN;
    wake.data.fd = wakeUps;
    epoll_ctl(epoll, EPOLL_CTL_ADD, wakeUps, &wake);
}

EpollDispatcher::~EpollDispatcher()
{
    close(wakeUps);
    close(epoll);
}

bool EpollDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags)
{
    isInterrupted = false;
    emit awake();
    QCoreApplication::sendPostedEvents();

    const bool withTimers = !flags.testFlag(QEventLoop::X11ExcludeTimers);
    int timeout = 0;
    if (flags.testFlag(QEventLoop::WaitForMoreEvents) && !isInterrupted) {
        // An event posted meanwhile, from any thread, wakes the wait through `wakeUps`.
        timeout = !hangUps.empty() ? 0 : withTimers ? untilNextTimer() : -1;
        emit aboutToBlock();
    }
    if (isInterrupted)
        return false;

    int handled = 0;
    if (flags.testFlag(QEventLoop::ExcludeSocketNotifiers)) {
        pollfd wake{wakeUps, POLLIN, 0};
        if (poll(&wake, 1, timeout) > 0) {
            isWoken = false;
            eventfd_t count = 0;
            eventfd_read(wakeUps, &count);
            ++handled;
        }
    } else {
        std::array<epoll_event, MAX_EVENTS> ready{};
        const int count = epoll_wait(epoll, ready.data(), MAX_EVENTS, timeout);
        if (count < 0 && errno != EINTR)
            qWarning("Waiting for events failed: %s", std::strerror(errno));
        std::vector<QSocketNotifier*> notifiers;
        for (int i = 0; i < count; ++i) {
            const epoll_event& event = ready.at(i);
            if (event.data.fd == wakeUps) {
                isWoken = false;
                eventfd_t woken = 0;
                eventfd_read(wakeUps, &woken);
                ++handled;
                continue;
            }
            const auto found = watched.find(event.data.fd);
            if (found == watched.end())
                continue;
            // As with poll(2): a hang-up or an error is news for every notifier of the descriptor.
            const bool isBroken = (event.events & (EPOLLHUP | EPOLLERR)) != 0;
            Watched& of = found->second;
            if ((event.events & HUNG_UP) != 0 && !of.HasHungUp) {
                // Taken off the kernel's list, so that it is not reported again while it waits.
                epoll_ctl(epoll, EPOLL_CTL_DEL, event.data.fd, nullptr);
                of.Events = 0;
                of.IsParked = true;
                hangUps.push_back(event.data.fd);
                continue;
            }
            if (of.Read && (isBroken || (event.events & EPOLLIN)))
                notifiers.push_back(of.Read);
            if (of.Write && (isBroken || (event.events & EPOLLOUT)))
                notifiers.push_back(of.Write);
            if (of.Exception && (isBroken || (event.events & EPOLLPRI)))
                notifiers.push_back(of.Exception);
        }
        handled += activateSocketNotifiers(notifiers);
        handled += activateHangUps();
    }
    if (withTimers)
        handled += activateTimers();
    return handled > 0;
}

int EpollDispatcher::activateSocketNotifiers(std::vector<QSocketNotifier*>& notifiers)
{
    // A notifier may end another one, or start a nested loop that hears of the same descriptors again.
    activating.push_back(&notifiers);
    int activated = 0;
    // Never grown meanwhile, only cleared.
    for (QSocketNotifier*& slot : notifiers) {
        QSocketNotifier* notifier = std::exchange(slot, nullptr);
        if (!notifier)
            continue;
        QEvent event(QEvent::SockAct);
        QCoreApplication::sendEvent(notifier, &event);
        ++activated;
    }
    activating.pop_back();
    return activated;
}

int EpollDispatcher::activateHangUps()
{
    int activated = 0;
    for (size_t i = 0; i < HANG_UPS_A_TURN && !hangUps.empty(); ++i) {
        const int descriptor = hangUps.front();
        hangUps.pop_front();
        // Its notifiers may have gone meanwhile, and another socket may have the same number now.
        auto found = watched.find(descriptor);
        if (found == watched.end() || !found->second.IsParked)
            continue;
        found->second.IsParked = false;
        found->second.HasHungUp = true;
        std::vector<QSocketNotifier*> notifiers;
        for (QSocketNotifier* notifier : {found->second.Read, found->second.Write, found->second.Exception}) {
            if (notifier)
                notifiers.push_back(notifier);
        }
        activated += activateSocketNotifiers(notifiers);
        // Still open, as a socket that only stopped sending may be: it is watched again.
        found = watched.find(descriptor);
        if (found != watched.end())
            watch(descriptor, found->second);
    }
    return activated;
}

void EpollDispatcher::registerSocketNotifier(QSocketNotifier* notifier)
{
    const int descriptor = static_cast<int>(notifier->socket());
    Watched& entry = watched[descriptor];
    switch (notifier->type()) {
    case QSocketNotifier::Read: entry.Read = notifier; break;
    case QSocketNotifier::Write: entry.Write = notifier; break;
    case QSocketNotifier::Exception: entry.Exception = notifier; break;
    }
    watch(descriptor, entry);
}

void EpollDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier)
{
    for (std::vector<QSocketNotifier*>* notifiers : activating)
        std::ranges::replace(*notifiers, notifier, nullptr);
    const int descriptor = static_cast<int>(notifier->socket());
    const auto found = watched.find(descriptor);
    if (found == watched.end())
        return;
    Watched& entry = found->second;
    for (QSocketNotifier** slot : {&entry.Read, &entry.Write, &entry.Exception}) {
        if (*slot == notifier)
            *slot = nullptr;
    }
    watch(descriptor, entry);
    if (!entry.Read && !entry.Write && !entry.Exception)
        watched.erase(found);
}

void EpollDispatcher::watch(int descriptor, Watched& entry)
{
    if (entry.IsParked)
        return;
    const quint32 hangUp = entry.Read && !entry.HasHungUp ? EPOLLRDHUP : 0U;
    const quint32 events =
        (entry.Read ? EPOLLIN | hangUp : 0U) | (entry.Write ? EPOLLOUT : 0U) | (entry.Exception ? EPOLLPRI : 0U);
    if (events == entry.Events)
        return;
    epoll_event change{};
    change.events = events;
    change.data.fd = descriptor;
    int result = 0;
    if (events == 0) {
        // It may have been closed already, which took it off the kernel's list.
        epoll_ctl(epoll, EPOLL_CTL_DEL, descriptor, &change);
    } else if (entry.Events == 0) {
        result = epoll_ctl(epoll, EPOLL_CTL_ADD, descriptor, &change);
        if (result < 0 && errno == EEXIST)
            result = epoll_ctl(epoll, EPOLL_CTL_MOD, descriptor, &change);
    } else {
        // A descriptor that was closed and opened anew under the same number is no longer on the kernel's list.
        result = epoll_ctl(epoll, EPOLL_CTL_MOD, descriptor, &change);
        if (result < 0 && errno == ENOENT)
            result = epoll_ctl(epoll, EPOLL_CTL_ADD, descriptor, &change);
    }
    if (result < 0) {
        qWarning("Cannot watch socket %d: %s", descriptor, std::strerror(errno));
        entry.Events = 0;
        return;
    }
    entry.Events = events;
}

void EpollDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object)
{
    Timer& timer = timers.insert_or_assign(timerId, Timer{interval, timerType, object, {}}).first->second;
    schedule(timerId, timer, Clock::now() + std::chrono::milliseconds(interval));
}

void EpollDispatcher::schedule(int timerId, Timer& timer, Clock::time_point due)
{
    dueTimes.erase({timer.Due, timerId});
    timer.Due = due;
    dueTimes.emplace(due, timerId);
}

bool EpollDispatcher::unregisterTimer(int timerId)
{
    const auto found = timers.find(timerId);
    if (found == timers.end())
        return false;
    dueTimes.erase({found->second.Due, timerId});
    timers.erase(found);
    return true;
}

bool EpollDispatcher::unregisterTimers(QObject* object)
{
    bool hadAny = false;
    for (auto timer = timers.begin(); timer != timers.end();) {
        if (timer->second.Object != object) {
            ++timer;
            continue;
        }
        dueTimes.erase({timer->second.Due, timer->first});
        timer = timers.erase(timer);
        hadAny = true;
    }
    return hadAny;
}

QList<QAbstractEventDispatcher::TimerInfo> EpollDispatcher::registeredTimers(QObject* object) const
{
    QList<TimerInfo> found;
    for (const auto& [id, timer] : timers) {
        if (timer.Object == object)
            found.append(TimerInfo(id, static_cast<int>(timer.Interval), timer.Type));
    }
    return found;
}

int EpollDispatcher::remainingTime(int timerId)
{
    const auto found = timers.find(timerId);
    return found == timers.end() ? -1 : millisecondsUntil(found->second.Due);
}

int EpollDispatcher::untilNextTimer() const
{
    return dueTimes.empty() ? -1 : millisecondsUntil(dueTimes.begin()->first);
}

int EpollDispatcher::activateTimers()
{
    const Clock::time_point now = Clock::now();
    // Those due now, each once: a timer started or made due meanwhile waits for the next turn.
    std::vector<int> due;
    for (auto next = dueTimes.begin(); next != dueTimes.end() && next->first <= now; ++next)
        due.push_back(next->second);
    int fired = 0;
    for (const int id : due) {
        auto found = timers.find(id);
        if (found == timers.end() || found->second.IsFiring || found->second.Due > now)
            continue;
        Timer& timer = found->second;
        // On the beat, unless it has fallen a whole interval behind.
        Clock::time_point next = timer.Due + std::chrono::milliseconds(timer.Interval);
        if (next < now)
            next = now + std::chrono::milliseconds(timer.Interval);
        schedule(id, timer, next);
        timer.IsFiring = true;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(timer.Object, &event);
        ++fired;
        // The timer may have been stopped, or its object deleted, by its own event.
        found = timers.find(id);
        if (found != timers.end())
            found->second.IsFiring = false;
    }
    return fired;
}

void EpollDispatcher::wakeUp()
{
    if (!isWoken.exchange(true))
        eventfd_write(wakeUps, 1);
}

void EpollDispatcher::interrupt()
{
    isInterrupted = true;
    wakeUp();
}

} // namespace server
