/// Runs requests against the database away from the relay's thread. Each login's requests run one at a time, in the
/// order sent, and logins take turns: a small request goes before any large write that waits, and a read needs no
/// writer, so neither a big upload nor a busy writer keeps anybody else waiting for more than the request under way.
#pragma once

#include "server/storage/Storage.h"

#include <QObject>
#include <QPointer>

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
    /// Waits for what was submitted.
    ~WorkerPool() override;

    /// Answers the peer, if it is still there, once the request is committed; or calls `onAnswered` on this thread.
    void Submit(Peer& peer, Job job, Answered onAnswered = {});

private:
    class Worker;
    enum class Kind { Read, SmallWrite, LargeWrite };

    struct Task {
        Job Work;
        QPointer<Peer> Asker;
        Kind Of;
        Answered OnAnswered;
    };
    /// One login's requests, or an anonymous link's, oldest first.
    struct Line {
        std::deque<Task> Tasks;
        bool IsRunning = false;
    };

    void dispatch();
    /// The next line, in turn, whose first request is of a kind that `pick` takes.
    std::optional<QString> take(const std::function<bool(Kind)>& pick);
    void run(Worker& worker, const QString& line);
    void finish(Worker& worker, const QString& line, const QByteArray& answer, const net::Result<QCborMap>& result);

    UserRates rates;
    std::vector<std::unique_ptr<Worker>> writers;
    std::vector<std::unique_ptr<Worker>> readers;
    std::vector<Worker*> idleWriters;
    std::vector<Worker*> idleReaders;
    int runningLargeWrites = 0;
    qint64 queuedBytes = 0;
    std::unordered_map<QString, Line> lines;
    /// Lines with a request waiting and none under way, in the order in which they are to be served.
    std::deque<QString> turns;
};

} // namespace server
