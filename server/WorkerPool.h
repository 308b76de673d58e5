/// Runs requests against the database away from the relay's thread. Each login's requests run in the order sent, one
/// at a time, but for a read that cannot see what the writes before it change: it goes ahead of them, so that a
/// player's next read does not wait for the flush of its last save. Logins take turns: a small request goes before
/// any large write that waits, and a read needs no writer. A large write holds SQLite's one writer for as long as it
/// takes, so while small requests keep coming it gets a small share of the writer's time; with several writers, as on
/// PostgreSQL, one of them never takes one.
#pragma once

#include "server/storage/Storage.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace server {

class Peer;

/// Where the answer goes, instead of to the peer, when the relay's thread needs it.
using Answered = std::function<void(const net::Result<QCborMap>&)>;

class WorkerPool : public QObject {
public:
    explicit WorkerPool(const Settings& settings);
    /// Carries out the writes that were submitted, and waits for them.
    ~WorkerPool() override;

    /// Answers the peer, if it is still there, once the request is committed; or calls `onAnswered` on this thread.
    void Submit(Peer& peer, Job job, Answered onAnswered = {});

    /// What a request reads or changes of its login's data, as far as the order of its requests goes.
    enum class Area { Nothing, Tree, Documents, Files, Everything };

private:
    class Worker;
    static constexpr size_t FIRST_SWEEP = 1024;
    enum class Kind { Read, SmallWrite, LargeWrite };

    struct Task {
        Job Work;
        QPointer<Peer> Asker;
        Kind Of;
        Area Touches;
        Answered OnAnswered;
        /// Tells it from the others when it is done.
        quint64 Number = 0;
        /// The worker that runs it, while it runs.
        Worker* RunsOn = nullptr;
        std::chrono::steady_clock::time_point Started = {};
    };
    /// Seconds of work, of which half are forgotten every `halfLife` seconds.
    class Spent {
    public:
        explicit Spent(double halfLife) : halfLife(halfLife) {}

        double Now() const
        {
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - at).count();
            return seconds * std::exp2(-elapsed / halfLife);
        }
        void Add(double more)
        {
            seconds = Now() + more;
            at = std::chrono::steady_clock::now();
        }

    private:
        double halfLife;
        double seconds = 0;
        std::chrono::steady_clock::time_point at = std::chrono::steady_clock::now();
    };

    /// One login's requests, or an anonymous link's, oldest first. Only the first may be a write that runs, and beside
    /// it one read that has gone ahead.
    struct Line {
        std::deque<Task> Tasks;
        /// Whether one of its reads runs.
        bool IsReading = false;
        /// Whether it is in `turns`.
        bool IsWaiting = false;
        Spent Usage{1};
        /// Large writes wait their turn for minutes while small requests come, so whose turn it is has a longer memory.
        Spent LargeUsage{600};
    };

    void dispatch();
    /// Whether a large write of that many bytes may start now; if not, it wakes the pool when one may.
    bool mayStartLargeWrite(qint64 bytes);
    /// The request of the line, of a kind that `pick` takes, that may start now: its first, or a read that may go
    /// ahead of it.
    static std::optional<size_t> startable(const Line& line, const std::function<bool(const Task&)>& pick);
    /// Puts the line in turn, or takes it out, as it has a request that may start.
    void place(const QString& name, Line& line);
    /// The next line, in turn, whose request that may start is of a kind that `pick` takes.
    std::optional<std::pair<QString, size_t>> take(const std::function<bool(const Task&)>& pick);
    void run(Worker& worker, const QString& line, size_t index);
    void finish(Worker& worker, const QString& line, quint64 number, const QByteArray& answer,
                const net::Result<QCborMap>& result);

    UserRates rates;
    std::vector<std::unique_ptr<Worker>> writers;
    std::vector<std::unique_ptr<Worker>> readers;
    std::vector<Worker*> idleWriters;
    std::vector<Worker*> idleReaders;
    int runningLargeWrites = 0;
    std::chrono::steady_clock::time_point lastSmallRequest;
    /// The writer's time that large writes may yet take, in seconds, as it was at `credited`.
    double largeWriteCredit = 0;
    std::chrono::steady_clock::time_point credited = std::chrono::steady_clock::now();
    /// What a large write has taken for each byte, lately.
    double secondsPerByte;
    QTimer wakeUp;
    qint64 queuedBytes = 0;
    quint64 submitted = 0;
    std::unordered_map<QString, Line> lines;
    size_t sweepLinesAt = FIRST_SWEEP;
    /// Lines with a request that may start, in the order in which they are to be served.
    std::deque<QString> turns;
};

} // namespace server
