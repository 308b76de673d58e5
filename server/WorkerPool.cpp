#include "server/WorkerPool.h"

#include "server/Peer.h"

#include <QPointer>
#include <QThread>

namespace server {
namespace {

/// No client may keep the others waiting behind more than this.
constexpr int MAX_QUEUED_REQUESTS = 256;
constexpr qint64 MAX_QUEUED_BYTES = 4 * net::MAX_REQUEST_BYTES;

} // namespace

/// One database connection and the thread that may use it.
class WorkerPool::Worker {
public:
    Worker(const Settings& settings, UserRates& rates) : storage(std::make_unique<Storage>(settings, rates))
    {
        if (settings.Workers == 0)
            return;
        inbox.moveToThread(&thread);
        thread.setObjectName(QStringLiteral("database"));
        thread.start();
    }

    ~Worker()
    {
        if (!thread.isRunning())
            return;
        QMetaObject::invokeMethod(&inbox, [this] {
            storage.reset();
            thread.quit();
        });
        thread.wait();
    }

    Q_DISABLE_COPY_MOVE(Worker)

    /// `onAnswer` runs on the worker's thread.
    template <typename Function>
    void Run(Job job, Function onAnswer)
    {
        QMetaObject::invokeMethod(&inbox, [this, job = std::move(job), onAnswer = std::move(onAnswer)] {
            onAnswer(net::Message::Answer(job.Request.Id, storage->Serve(job)).Encode());
        });
    }

private:
    QThread thread;
    QObject inbox;
    std::unique_ptr<Storage> storage;
};

WorkerPool::WorkerPool(const Settings& settings) : rates(settings.RateLimit)
{
    for (int i = 0; i < std::max(1, settings.Workers); ++i)
        workers.push_back(std::make_unique<Worker>(settings, rates));
}

WorkerPool::~WorkerPool() = default;

void WorkerPool::Submit(Peer& peer, Job job)
{
    Peer::Queue& queue = peer.InFlight;
    const qint64 bytes = job.Request.Body.size();
    if (queue.Requests == MAX_QUEUED_REQUESTS || queue.Bytes + bytes > MAX_QUEUED_BYTES) {
        peer.Drop("it sends faster than the database can follow");
        return;
    }
    // A client stays with one worker while it has requests under way. Otherwise its login picks the worker, so that
    // what it sends after reconnecting cannot overtake what its lost link left in a queue.
    if (queue.Requests == 0)
        queue.Worker = (job.Request.Token.isEmpty() ? qHash(&peer) : qHash(job.Request.Token)) % workers.size();
    ++queue.Requests;
    queue.Bytes += bytes;

    workers[queue.Worker]->Run(std::move(job), [this, asker = QPointer(&peer), bytes](const QByteArray& answer) {
        QMetaObject::invokeMethod(this, [asker, bytes, answer] {
            if (!asker)
                return;
            --asker->InFlight.Requests;
            asker->InFlight.Bytes -= bytes;
            asker->Send(answer);
        });
    });
}

} // namespace server
