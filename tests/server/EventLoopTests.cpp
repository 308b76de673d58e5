#include "server/EpollDispatcher.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ctime>

namespace {

/// A thread whose event loop is the dispatcher.
class LoopThread {
public:
    LoopThread()
    {
        thread.setEventDispatcher(new server::EpollDispatcher);
        thread.start();
        context.moveToThread(&thread);
        Run([this] { handle = pthread_self(); });
    }

    ~LoopThread()
    {
        thread.quit();
        thread.wait();
    }

    Q_DISABLE_COPY_MOVE(LoopThread)

    /// Runs `work` on the loop's thread, and waits for it.
    void Run(const std::function<void()>& work)
    {
        QMetaObject::invokeMethod(&context, work, Qt::BlockingQueuedConnection);
    }

    /// The time that the loop's thread has spent on a processor, in seconds.
    double CpuSeconds() const
    {
        clockid_t clock{};
        pthread_getcpuclockid(handle, &clock);
        timespec spent{};
        clock_gettime(clock, &spent);
        return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
    }

    QObject context;

private:
    QThread thread;
    pthread_t handle{};
};

/// Both ends of a local stream, closed at the end.
struct SocketPair {
    SocketPair() { socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends.data()); }
    ~SocketPair()
    {
        close(ends[0]);
        close(ends[1]);
    }
    Q_DISABLE_COPY_MOVE(SocketPair)

    std::array<int, 2> ends{-1, -1};
};

void waitFor(const std::function<bool()>& isDone)
{
    QElapsedTimer clock;
    clock.start();
    while (!isDone() && clock.elapsed() < 5000)
        QThread::msleep(1);
}

TEST(EventLoop, DeliversSocketsTimersAndPostedEvents)
{
    LoopThread loop;
    // Two sockets ready at once, each of whose notifiers deletes the other's: only one of them may be told.
    SocketPair first;
    SocketPair second;
    std::atomic<int> told = 0;
    std::array<QSocketNotifier*, 2> notifiers{};
    loop.Run([&] {
        for (int i = 0; i < 2; ++i) {
            notifiers.at(i) = new QSocketNotifier((i == 0 ? first : second).ends[0], QSocketNotifier::Read);
            QObject::connect(notifiers.at(i), &QSocketNotifier::activated, [&, i] {
                ++told;
                delete std::exchange(notifiers.at(1 - i), nullptr);
                delete std::exchange(notifiers.at(i), nullptr);
            });
        }
    });
    write(first.ends[1], "x", 1);
    write(second.ends[1], "x", 1);
    waitFor([&] { return told > 0; });
    loop.Run([] {});
    EXPECT_EQ(told, 1);

    // Timers keep their time; one that stops or restarts itself in its own event does as it asked.
    std::atomic<qint64> singleShotMs = 0;
    std::atomic<int> beats = 0;
    std::atomic<int> restarts = 0;
    QElapsedTimer clock;
    clock.start();
    loop.Run([&] {
        QTimer::singleShot(30, &loop.context, [&] { singleShotMs = clock.elapsed(); });
        auto* beat = new QTimer(&loop.context);
        beat->setTimerType(Qt::PreciseTimer);
        QObject::connect(beat, &QTimer::timeout, [&, beat] {
            if (++beats == 10)
                beat->stop();
        });
        beat->start(2);
        auto* restarting = new QTimer(&loop.context);
        restarting->setSingleShot(true);
        QObject::connect(restarting, &QTimer::timeout, [&, restarting] {
            if (++restarts < 3)
                restarting->start(1);
        });
        restarting->start(1);
    });
    waitFor([&] { return singleShotMs > 0 && beats == 10 && restarts == 3; });
    QThread::msleep(20);
    EXPECT_GE(singleShotMs, 30);
    EXPECT_LT(singleShotMs, 1000);
    EXPECT_EQ(beats, 10);
    EXPECT_EQ(restarts, 3);
}

// Qt's own loop asks the kernel about every socket it watches each time it wakes, which with thousands of clients
// took most of the relay's thread.
TEST(EventLoop, WakesAsCheaplyBesideThousandsOfIdleSockets)
{
    constexpr int IDLE_SOCKETS = 3000;
    constexpr int WAKE_UPS = 3000;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 3 * IDLE_SOCKETS));
    setrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < 3 * IDLE_SOCKETS)
        GTEST_SKIP() << "This process may not open enough files";

    LoopThread loop;
    const auto wakeUpCost = [&] {
        const double before = loop.CpuSeconds();
        for (int i = 0; i < WAKE_UPS; ++i)
            loop.Run([] {});
        return loop.CpuSeconds() - before;
    };
    const double alone = wakeUpCost();
    std::vector<std::unique_ptr<SocketPair>> idle;
    std::vector<std::unique_ptr<QSocketNotifier>> notifiers;
    loop.Run([&] {
        for (int i = 0; i < IDLE_SOCKETS; ++i) {
            const int end = idle.emplace_back(std::make_unique<SocketPair>())->ends[0];
            notifiers.push_back(std::make_unique<QSocketNotifier>(end, QSocketNotifier::Read));
        }
    });
    const double beside = wakeUpCost();
    loop.Run([&] { notifiers.clear(); });
    // A poll of every socket made each wake-up about a hundred times dearer.
    EXPECT_LT(beside, 3 * alone + 0.05) << "alone " << alone << " s, beside idle sockets " << beside << " s";
}

// When thousands of links hang up at once, the kernel reports them in the order in which they did: closing them all
// kept a client that spoke just after them waiting for a quarter of a second.
TEST(EventLoop, HearsALiveSocketBeforeAThousandHangUps)
{
    constexpr int HANG_UPS = 1000;
    LoopThread loop;
    std::vector<std::unique_ptr<SocketPair>> pairs;
    std::vector<std::unique_ptr<QSocketNotifier>> notifiers;
    std::atomic<int> closed = 0;
    std::atomic<int> closedBeforeLive = -1;
    std::atomic<int> liveReads = 0;
    std::atomic<int> lastWords = 0;
    // Each notifier reads what came, and ends its socket at the end of the stream, as Qt's sockets do.
    const auto listen = [&](int index, int end, bool isLive) {
        auto& notifier = notifiers.at(index);
        notifier = std::make_unique<QSocketNotifier>(end, QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [&, end, isLive, index] {
            std::array<char, 64> bytes{};
            const ssize_t got = read(end, bytes.data(), bytes.size());
            if (got == 0) {
                notifiers.at(index)->setEnabled(false);
                ++closed;
            } else if (got > 0 && isLive && liveReads++ == 0) {
                closedBeforeLive = closed.load();
            } else if (got > 0 && !isLive) {
                lastWords += static_cast<int>(got);
            }
        });
    };
    loop.Run([&] {
        notifiers.resize(HANG_UPS + 1);
        for (int i = 0; i <= HANG_UPS; ++i)
            listen(i, pairs.emplace_back(std::make_unique<SocketPair>())->ends[0], i == HANG_UPS);
        // All at once, between two turns of the loop: the hang-ups first, half of them after a last word, then a word
        // from the live one.
        QTimer::singleShot(0, &loop.context, [&] {
            for (int i = 0; i < HANG_UPS; ++i) {
                if (i % 2 == 0)
                    write(pairs.at(i)->ends[1], "x", 1);
                shutdown(pairs.at(i)->ends[1], SHUT_WR);
            }
            write(pairs.back()->ends[1], "x", 1);
        });
    });
    waitFor([&] { return closed == HANG_UPS && liveReads > 0; });
    loop.Run([&] { notifiers.clear(); });
    EXPECT_EQ(closed, HANG_UPS);
    EXPECT_EQ(lastWords, HANG_UPS / 2) << "What came before a hang-up is read";
    EXPECT_EQ(liveReads, 1);
    // A turn or two of hang-ups, not all of them.
    EXPECT_LT(closedBeforeLive, 200);
}

} // namespace
