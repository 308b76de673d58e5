#include "server/WorkerPool.h"

#include "server/Journal.h"
#include "server/Peer.h"

#include <QThread>

namespace server {
namespace {

/// No client may keep the others waiting behind more than this.
constexpr int MAX_QUEUED_REQUESTS = 256;
constexpr qint64 MAX_QUEUED_BYTES = 4 * net::MAX_REQUEST_BYTES;
/// What all clients may have waiting for a worker, over the small requests that always get in.
constexpr qint64 MAX_QUEUED_TOTAL = 64 << 20;
/// A write this large takes the database long enough to go behind every smaller request that waits.
constexpr qint64 LARGE_WRITE_BYTES = 64 << 10;
/// SQLite serves readers beside its one writer, and PostgreSQL any number.
constexpr int READERS = 2;

const net::Error BUSY{net::ErrorCode::Unavailable, QStringLiteral("The server is busy: ask again in a while")};

bool isRead(net::Operation operation)
{
    using enum net::Operation;
    constexpr std::array READS{ConfigurationGet, Me, TreeGet, DocumentGet, DocumentQuery, FileGet, RoomConnect};
    return std::ranges::count(READS, operation) > 0;
}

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

    /// `onAnswer` runs on the worker's thread, with the answer encoded there unless the result is wanted instead.
    template <typename Function>
    void Run(const Job& job, bool wantsResult, Function onAnswer)
    {
        QMetaObject::invokeMethod(&inbox, [this, job, wantsResult, onAnswer = std::move(onAnswer)] {
            net::Result<QCborMap> result = storage->Serve(job);
            if (wantsResult)
                onAnswer(QByteArray(), result);
            else
                onAnswer(net::Message::Answer(job.Request.Id, result).Encode(), net::Result<QCborMap>(QCborMap()));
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
        idleWriters.push_back(writers.emplace_back(std::make_unique<Worker>(settings, rates)).get());
    for (int i = 0; i < READERS; ++i)
        idleReaders.push_back(readers.emplace_back(std::make_unique<Worker>(settings, rates)).get());
}

WorkerPool::~WorkerPool() = default;

void WorkerPool::Submit(Peer& peer, Job job, Answered onAnswered)
{
    Peer::Queue& queue = peer.InFlight;
    const qint64 bytes = job.Request.Body.size();
    if (queue.Requests == MAX_QUEUED_REQUESTS || queue.Bytes + bytes > MAX_QUEUED_BYTES) {
        peer.Drop("it sends faster than the database can follow");
        return;
    }
    const Kind kind = isRead(job.Request.Kind)     ? Kind::Read
                      : bytes >= LARGE_WRITE_BYTES ? Kind::LargeWrite
                                                   : Kind::SmallWrite;
    if (kind == Kind::LargeWrite && queuedBytes + bytes > MAX_QUEUED_TOTAL) {
        journal::Note("Deferred a large write", QStringLiteral("the queue for the database is full"));
        peer.Send(net::Message::Answer(job.Request.Id, BUSY));
        return;
    }
    ++queue.Requests;
    queue.Bytes += bytes;
    queuedBytes += bytes;

    // A login's requests keep their order also across links, so that what a client sends after reconnecting cannot
    // overtake what its lost link left waiting.
    const QString line = job.Request.Token.isEmpty() ? QStringLiteral("link %1").arg(reinterpret_cast<quintptr>(&peer))
                                                     : QStringLiteral("login ") + job.Request.Token;
    Line& waiting = lines[line];
    waiting.Tasks.push_back({std::move(job), &peer, kind, std::move(onAnswered)});
    if (waiting.Tasks.size() == 1 && !waiting.IsRunning)
        turns.push_back(line);
    dispatch();
}

void WorkerPool::dispatch()
{
    while (!idleReaders.empty()) {
        const std::optional<QString> line = take([](Kind kind) { return kind == Kind::Read; });
        if (!line)
            break;
        Worker& worker = *idleReaders.back();
        idleReaders.pop_back();
        run(worker, *line);
    }
    // One writer is kept from large writes when there are several, so that small ones never wait for them at all.
    const int maxLargeWrites = std::max<int>(1, std::ssize(writers) - 1);
    while (!idleWriters.empty()) {
        std::optional<QString> line = take([](Kind kind) { return kind == Kind::SmallWrite; });
        if (!line && runningLargeWrites < maxLargeWrites)
            line = take([](Kind kind) { return kind == Kind::LargeWrite; });
        // With all readers busy a writer may read too, rather than stand idle.
        if (!line)
            line = take([](Kind kind) { return kind == Kind::Read; });
        if (!line)
            break;
        Worker& worker = *idleWriters.back();
        idleWriters.pop_back();
        run(worker, *line);
    }
}

std::optional<QString> WorkerPool::take(const std::function<bool(Kind)>& pick)
{
    const auto next =
        std::ranges::find_if(turns, [&](const QString& line) { return pick(lines[line].Tasks.front().Of); });
    if (next == turns.end())
        return std::nullopt;
    QString line = *next;
    turns.erase(next);
    return line;
}

void WorkerPool::run(Worker& worker, const QString& line)
{
    Line& waiting = lines[line];
    waiting.IsRunning = true;
    const Task& task = waiting.Tasks.front();
    if (task.Of == Kind::LargeWrite)
        ++runningLargeWrites;
    worker.Run(task.Work, static_cast<bool>(task.OnAnswered),
               [this, &worker, line](const QByteArray& answer, const net::Result<QCborMap>& result) {
                   QMetaObject::invokeMethod(
                       this, [this, &worker, line, answer, result] { finish(worker, line, answer, result); });
               });
}

void WorkerPool::finish(Worker& worker, const QString& line, const QByteArray& answer,
                        const net::Result<QCborMap>& result)
{
    const auto found = lines.find(line);
    Task task = std::move(found->second.Tasks.front());
    found->second.Tasks.pop_front();
    found->second.IsRunning = false;
    if (found->second.Tasks.empty())
        lines.erase(found);
    else
        turns.push_back(line);

    if (task.Of == Kind::LargeWrite)
        --runningLargeWrites;
    const bool isReader = std::ranges::any_of(readers, [&](const auto& reader) { return reader.get() == &worker; });
    (isReader ? idleReaders : idleWriters).push_back(&worker);

    queuedBytes -= task.Work.Request.Body.size();
    if (Peer* asker = task.Asker) {
        --asker->InFlight.Requests;
        asker->InFlight.Bytes -= task.Work.Request.Body.size();
        if (task.OnAnswered) {
            task.OnAnswered(result);
        } else if (!asker->HasRoomFor(answer.size())) {
            journal::Note("Withheld a large answer", QStringLiteral("the memory for unsent messages is full"));
            asker->Send(net::Message::Answer(task.Work.Request.Id, BUSY));
        } else {
            asker->Send(answer);
        }
    }
    dispatch();
}

} // namespace server
