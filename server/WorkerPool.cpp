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
/// The share of a lone writer's time that large writes may take while small requests come. A small write that
/// arrives during a large one waits for it, so this is about the share of small writes that wait.
constexpr int LARGE_WRITE_SHARE_PERCENT = 1;
/// With no small request for this long, large writes take the writer as they come.
constexpr std::chrono::seconds QUIET{1};
/// As much as the largest request takes, so that it can run at all.
constexpr double MAX_LARGE_WRITE_CREDIT_SECONDS = 3;
/// A guess at the start: 8 MiB took a second on SQLite.
constexpr double FIRST_SECONDS_PER_BYTE = 1.0 / net::MAX_REQUEST_BYTES;
/// A line's use of the workers halves every second, and one below this is forgotten.
constexpr double FORGOTTEN_USAGE_SECONDS = 0.01;
/// SQLite serves readers beside its one writer, and PostgreSQL any number.
constexpr int READERS = 2;

const net::Error BUSY{net::ErrorCode::Unavailable, QStringLiteral("The server is busy: ask again in a while")};

bool isRead(net::Operation operation)
{
    using enum net::Operation;
    constexpr std::array READS{ConfigurationGet, Me, TreeGet, DocumentGet, DocumentQuery, FileGet, RoomConnect};
    return std::ranges::count(READS, operation) > 0;
}

/// Every write of a document may change others, as a vote changes its post's count, and a write of a file its
/// owner's share; an account's change may change whether the login is one. So areas are broad, and only a read of
/// another area goes ahead of a write.
WorkerPool::Area areaOf(net::Operation operation)
{
    using enum net::Operation;
    using Area = WorkerPool::Area;
    switch (operation) {
    case ConfigurationGet:
    case EventAppend: return Area::Nothing;
    case TreeGet:
    case TreeWrite: return Area::Tree;
    case DocumentGet:
    case DocumentQuery:
    case DocumentMerge:
    case DocumentDelete: return Area::Documents;
    case FileGet:
    case FilePut:
    case FileDelete: return Area::Files;
    default: return Area::Everything;
    }
}

bool overlap(WorkerPool::Area one, WorkerPool::Area other)
{
    using Area = WorkerPool::Area;
    return one == Area::Everything || other == Area::Everything || (one != Area::Nothing && one == other);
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

WorkerPool::WorkerPool(const Settings& settings) : rates(settings.RateLimit), secondsPerByte(FIRST_SECONDS_PER_BYTE)
{
    wakeUp.setSingleShot(true);
    wakeUp.callOnTimeout(this, &WorkerPool::dispatch);
    for (int i = 0; i < std::max(1, settings.Workers); ++i)
        idleWriters.push_back(writers.emplace_back(std::make_unique<Worker>(settings, rates)).get());
    for (int i = 0; i < READERS; ++i)
        idleReaders.push_back(readers.emplace_back(std::make_unique<Worker>(settings, rates)).get());
}

WorkerPool::~WorkerPool()
{
    // Writes that were accepted are carried out, in order, though nobody is left to hear that they were. Each line goes
    // to the worker that runs its first task, or else to a writer, whose inbox keeps their order; the workers' ends
    // then wait for them.
    for (auto& [name, line] : lines) {
        const Task* first = line.Tasks.empty() ? nullptr : &line.Tasks.front();
        Worker& worker = first && first->RunsOn ? *first->RunsOn : *writers.front();
        for (const Task& task : line.Tasks) {
            if (task.Of != Kind::Read && !task.RunsOn)
                worker.Run(task.Work, true, [](const QByteArray&, const net::Result<QCborMap>&) {});
        }
    }
}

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
    // overtake what its lost link left waiting. Letting a battle's link in changes nothing, and must not wait for the
    // same player's upload; but a login's links are let in one at a time, so that thousands of them opened together
    // take their turns as one client.
    const QString line = job.Request.Token.isEmpty() ? QStringLiteral("link %1").arg(reinterpret_cast<quintptr>(&peer))
                         : job.Request.Kind == net::Operation::RoomConnect
                             ? QStringLiteral("rooms ") + job.Request.Token
                             : QStringLiteral("login ") + job.Request.Token;
    if (kind != Kind::LargeWrite)
        lastSmallRequest = std::chrono::steady_clock::now();
    if (lines.size() >= sweepLinesAt) {
        std::erase_if(lines, [](const auto& entry) {
            const Line& idle = entry.second;
            return idle.Tasks.empty() && idle.Usage.Now() < FORGOTTEN_USAGE_SECONDS;
        });
        sweepLinesAt = 2 * lines.size() + FIRST_SWEEP;
    }
    Line& waiting = lines[line];
    const Area area = areaOf(job.Request.Kind);
    waiting.Tasks.push_back({std::move(job), &peer, kind, area, std::move(onAnswered), ++submitted});
    place(line, waiting);
    dispatch();
}

std::optional<size_t> WorkerPool::startable(const Line& line, const std::function<bool(const Task&)>& pick)
{
    if (line.Tasks.empty())
        return std::nullopt;
    const Task& first = line.Tasks.front();
    if (!first.RunsOn && pick(first))
        return 0;
    // A read may go ahead of writes, running or waiting, that cannot change what it reads. Reads keep their order,
    // and one runs at a time, as would the line's own.
    if (first.Of == Kind::Read || line.IsReading)
        return std::nullopt;
    for (size_t i = 1; i < line.Tasks.size(); ++i) {
        const Task& task = line.Tasks[i];
        if (task.Of != Kind::Read)
            continue;
        for (size_t before = 0; before < i; ++before) {
            if (overlap(line.Tasks[before].Touches, task.Touches))
                return std::nullopt;
        }
        return pick(task) ? std::optional(i) : std::nullopt;
    }
    return std::nullopt;
}

void WorkerPool::place(const QString& name, Line& line)
{
    const bool mayStart = startable(line, [](const Task&) { return true; }).has_value();
    if (mayStart && !line.IsWaiting)
        turns.push_back(name);
    else if (!mayStart && line.IsWaiting)
        std::erase(turns, name);
    line.IsWaiting = mayStart;
}

void WorkerPool::dispatch()
{
    while (!idleReaders.empty()) {
        const auto next = take([](const Task& task) { return task.Of == Kind::Read; });
        if (!next)
            break;
        Worker& worker = *idleReaders.back();
        idleReaders.pop_back();
        run(worker, next->first, next->second);
    }
    // One writer is kept from large writes when there are several, so that small ones never wait for them at all.
    const int maxLargeWrites = std::max<int>(1, std::ssize(writers) - 1);
    while (!idleWriters.empty()) {
        auto next = take([](const Task& task) { return task.Of == Kind::SmallWrite; });
        if (!next && runningLargeWrites < maxLargeWrites)
            next = take([this](const Task& task) {
                return task.Of == Kind::LargeWrite && mayStartLargeWrite(task.Work.Request.Body.size());
            });
        // With all readers busy a writer may read too, rather than stand idle.
        if (!next)
            next = take([](const Task& task) { return task.Of == Kind::Read; });
        if (!next)
            break;
        Worker& worker = *idleWriters.back();
        idleWriters.pop_back();
        run(worker, next->first, next->second);
    }
}

bool WorkerPool::mayStartLargeWrite(qint64 bytes)
{
    using namespace std::chrono;
    const auto now = steady_clock::now();
    const double share = LARGE_WRITE_SHARE_PERCENT / 100.0;
    largeWriteCredit =
        std::min(MAX_LARGE_WRITE_CREDIT_SECONDS,
                 largeWriteCredit + share * duration<double>(now - std::exchange(credited, now)).count());
    const double needed = static_cast<double>(bytes) * secondsPerByte - largeWriteCredit;
    if (writers.size() > 1 || now - lastSmallRequest >= QUIET || needed <= 0)
        return true;
    const auto untilQuiet = duration_cast<milliseconds>(lastSmallRequest + QUIET - now);
    const auto untilCredit = duration_cast<milliseconds>(duration<double>(needed / share));
    if (!wakeUp.isActive())
        wakeUp.start(std::max(milliseconds(1), std::min(untilQuiet, untilCredit)));
    return false;
}

std::optional<std::pair<QString, size_t>> WorkerPool::take(const std::function<bool(const Task&)>& pick)
{
    // The line that has lately had the least of the workers' time goes first, and of equals the one that has waited
    // longest: a player who asks now and then is not kept waiting behind a line of clients that ask all the time.
    auto next = turns.end();
    size_t nextIndex = 0;
    double least = 0;
    for (auto candidate = turns.begin(); candidate != turns.end(); ++candidate) {
        Line& waiting = lines[*candidate];
        const std::optional<size_t> index = startable(waiting, pick);
        if (!index)
            continue;
        const Task& task = waiting.Tasks[*index];
        const double used = (task.Of == Kind::LargeWrite ? waiting.LargeUsage : waiting.Usage).Now();
        if (next == turns.end() || used < least) {
            next = candidate;
            nextIndex = *index;
            least = used;
        }
    }
    if (next == turns.end())
        return std::nullopt;
    QString line = *next;
    turns.erase(next);
    lines[line].IsWaiting = false;
    return std::pair(line, nextIndex);
}

void WorkerPool::run(Worker& worker, const QString& line, size_t index)
{
    Line& waiting = lines[line];
    Task& task = waiting.Tasks[index];
    task.RunsOn = &worker;
    task.Started = std::chrono::steady_clock::now();
    if (task.Of == Kind::Read)
        waiting.IsReading = true;
    if (task.Of == Kind::LargeWrite)
        ++runningLargeWrites;
    // It may have another request that may start, as a read beside a write. Before the run, which without threads of
    // its own finishes inside it, and may forget the line.
    place(line, waiting);
    worker.Run(
        task.Work, static_cast<bool>(task.OnAnswered),
        [this, &worker, line, number = task.Number](const QByteArray& answer, const net::Result<QCborMap>& result) {
            QMetaObject::invokeMethod(
                this, [this, &worker, line, number, answer, result] { finish(worker, line, number, answer, result); });
        });
}

void WorkerPool::finish(Worker& worker, const QString& line, quint64 number, const QByteArray& answer,
                        const net::Result<QCborMap>& result)
{
    const auto found = lines.find(line);
    Line& done = found->second;
    const auto at = std::ranges::find(done.Tasks, number, &Task::Number);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - at->Started).count();
    done.Usage.Add(seconds);
    if (at->Of == Kind::LargeWrite)
        done.LargeUsage.Add(seconds);
    if (at->Of == Kind::Read)
        done.IsReading = false;
    Task task = std::move(*at);
    done.Tasks.erase(at);
    place(line, done);
    // A line with nothing to do is kept while it has used the workers lately, so that asking in turns earns nothing.
    if (done.Tasks.empty() && done.Usage.Now() < FORGOTTEN_USAGE_SECONDS)
        lines.erase(found);

    if (task.Of == Kind::LargeWrite) {
        --runningLargeWrites;
        largeWriteCredit = std::max(-MAX_LARGE_WRITE_CREDIT_SECONDS, largeWriteCredit - seconds);
        const double latest = seconds / static_cast<double>(std::max<qint64>(1, task.Work.Request.Body.size()));
        secondsPerByte = (3 * secondsPerByte + latest) / 4;
    }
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
