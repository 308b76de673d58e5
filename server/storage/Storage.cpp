/*
 * Answers one job at a time from the database, trying twice if the connection fails. Control runs
 * from `Serve`, which turns exceptions into errors and decides when to reconnect, to `attempt`,
 * which handles the two operations that need no known user and identifies the caller for the rest.
 * A `UserRequest` then answers reads directly and runs writes inside a transaction, after locking
 * the caller's account. A refusal is thrown from any depth and ends the job at once, whereas a
 * database error drops the connection. The workers share the outage flag and the rate limits,
 * while each `Storage` has its own connection.
 */
#include "server/storage/Storage.h"

#include "net/protocol/Keys.h"
#include "server/Journal.h"
#include "server/Refusal.h"
#include "server/storage/Documents.h"
#include "server/storage/Files.h"
#include "server/storage/RemoteConfiguration.h"
#include "server/storage/Tree.h"

#include <QJsonDocument>

#include <QJsonObject>
#include <atomic>

namespace server {

using net::ErrorCode;
using net::Operation;
namespace key = net::key;

namespace {

QCborMap bodyOf(const net::Message& request)
{
    const std::optional<QCborMap> body = request.ParseBody();
    if (!body)
        throw Refusal(ErrorCode::BadRequest, "The request cannot be read");
    return *body;
}

/// Shared by the workers: whether the last request that tried the database found it gone.
std::atomic<bool> databaseIsDown = false; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
// Passed to both `journal::Note` and `journal::Close`, so the failures counted during an outage
// and the end of that count go by the same text.
constexpr const char* FAILED_WHILE_DOWN = "A request failed while the database is unavailable";

/// A player's analytics a day. A game sends an event for each letter written, and few write thousands a day.
constexpr qint64 MAX_EVENTS_A_DAY = 3000;
constexpr qint64 MAX_EVENT_BYTES_A_DAY = 1 << 20;

/// One request of a known user.
class UserRequest {
public:
    // Parses the body while the members are set up, so an unreadable request is refused before any
    // operation starts. `caller` and `job` are kept as references and must outlive this object.
    UserRequest(Database& database, Accounts& accounts, const Caller& caller, const Job& job)
        : database(database), accounts(accounts), caller(caller), job(job), body(bodyOf(job.Request))
    {
    }

    // Tries the reads first, without a transaction or the account lock. Whatever `read` does not
    // recognise goes on to `write`, and the answer leaves only once `Transact` has returned.
    QCborMap Serve()
    {
        if (std::optional<QCborMap> answer = read())
            return *answer;
        QCborMap answer;
        database.Transact([&] {
            // The lock comes before the first change, so that two writes of one user cannot both
            // work from the same old totals.
            accounts.Lock(caller);
            answer = write();
        });
        return answer;
    }

private:
    /// Nothing when the request is not a read.
    std::optional<QCborMap> read()
    {
        // An empty map is still an answer: a document that does not exist returns one here and
        // does not fall through to `write`. Only an operation missing from this list gives
        // nothing.
        switch (job.Request.Kind) {
        case Operation::Me: return Accounts::Describe(caller);
        case Operation::RoomConnect: return QCborMap{{key::UID, caller.Uid}};
        case Operation::TreeGet: return getTree();
        case Operation::DocumentGet: return getDocument();
        case Operation::DocumentQuery: return queryDocuments();
        case Operation::FileGet: return QCborMap{{key::CONTENT, files.Get(path)}};
        default: return std::nullopt;
        }
    }

    QCborMap write()
    {
        switch (job.Request.Kind) {
        case Operation::LinkIdentity: return accounts.Link(caller, job.Proven);
        case Operation::SignInWithIdentity: return accounts.SignIn(job.Proven);
        case Operation::SignOut: accounts.SignOut(caller); break;
        // The votes go first, because the documents of a user vanish by cascade together with the
        // row in `users`.
        case Operation::DeleteUser:
            documents.WithdrawVotes(caller);
            accounts.Delete(caller);
            break;
        case Operation::TreeWrite: writeTree(); break;
        case Operation::DocumentMerge: documents.Merge(caller, path, mapAt(key::FIELDS)); break;
        case Operation::DocumentDelete: documents.Delete(caller, path); break;
        case Operation::FilePut: files.Put(caller, path, bytesAt(key::CONTENT)); break;
        case Operation::FileDelete: files.Delete(caller, path); break;
        case Operation::EventAppend: appendEvent(); break;
        // Reached by any kind that neither switch lists, since `read` hands on everything it does
        // not know.
        default: throw Refusal(ErrorCode::BadRequest, "There is no such operation");
        }
        return {};
    }

    /// A value of the wrong type is refused rather than read as an empty one, which would be obeyed.
    QCborMap mapAt(QLatin1String name) const
    {
        RequireWellFormed(body[name].isMap(), "A map is missing from the request");
        return body[name].toMap();
    }

    QByteArray bytesAt(QLatin1String name) const
    {
        RequireWellFormed(body[name].isByteArray(), "Bytes are missing from the request");
        return body[name].toByteArray();
    }

    QCborMap getTree()
    {
        // No key at all asks for the whole node. A key of the wrong type becomes an empty name,
        // which `Tree::Get` refuses, so it cannot widen the request to the whole node.
        const auto name = body.contains(key::KEY) ? std::optional(body[key::KEY].toString()) : std::nullopt;
        return {{key::ENTRIES, net::ToCbor(tree.Get(caller, path, name))}};
    }

    void writeTree()
    {
        const std::optional<net::TreeNode> changes = net::TreeNodeFromCbor(body[key::ENTRIES]);
        if (!changes)
            throw Refusal(ErrorCode::BadRequest, "A value is neither an integer nor a text");
        // A missing or non-boolean flag reads as false, so the default is to change the named keys
        // and leave the others alone.
        tree.Write(caller, path, *changes, body[key::REPLACE].toBool());
    }

    QCborMap getDocument()
    {
        const std::optional<QCborMap> fields = documents.Get(caller, path);
        // Leaving the fields out tells the client that there is no document, as opposed to a
        // document whose fields are empty.
        return fields ? QCborMap{{key::FIELDS, *fields}} : QCborMap();
    }

    QCborMap queryDocuments()
    {
        QCborArray rows;
        for (const net::Document& document : documents.Query(net::DocumentQuery::FromCbor(body)))
            rows.append(QCborMap{{key::KEY, document.Id}, {key::FIELDS, document.Fields}});
        return {{key::DOCUMENTS, rows}};
    }

    /// Events do not say who sent them, but count against their sender's allowance for the day.
    void appendEvent()
    {
        constexpr qsizetype MAX_EVENT_BYTES = 2048;
        constexpr qint64 SECONDS_A_DAY = 86'400;
        const QString name = body[key::NAME].toString();
        // The size limit applies to the whole encoded body, not only to the parameters. The name
        // goes into a text column, which cannot hold a null character.
        RequireWellFormed(!name.isEmpty() && !name.contains(QChar::Null) && job.Request.Body.size() <= MAX_EVENT_BYTES,
                          "The event is malformed");
        QJsonObject parameters;
        // The parameters may be left out, but if they are present `mapAt` insists on a map.
        for (const auto& [parameter, value] : body.contains(key::FIELDS) ? mapAt(key::FIELDS) : QCborMap()) {
            RequireWellFormed(parameter.isString() && (value.isString() || value.isInteger() || value.isDouble()),
                              "An event's parameters are texts and numbers");
            parameters.insert(parameter.toString(), value.toJsonValue());
        }
        const QString row = QString::fromUtf8(QJsonDocument(parameters).toJson(QJsonDocument::Compact));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Whole days since the epoch, so a day changes at midnight UTC: second 1,728,000,005 falls
        // in day 20,000.
        const qint64 today = now / SECONDS_A_DAY;
        // Older days no longer matter to the allowance, and clearing them here keeps the table
        // from growing with each day that a user plays.
        database.Run("DELETE FROM event_counts WHERE owner = ? AND day < ?", {caller.Uid, today});
        // Counting and reading in one statement returns totals that already include this event.
        // With a limit of 3000, the 3000th event of a day passes and the 3001st is refused.
        const Database::Row sent = database
                                       .Run("INSERT INTO event_counts VALUES (?, ?, 1, ?) ON CONFLICT (owner, day) "
                                            "DO UPDATE SET events = event_counts.events + 1, "
                                            "bytes = event_counts.bytes + excluded.bytes RETURNING events, bytes",
                                            {caller.Uid, today, row.size() + name.size()})
                                       .value(0);
        Require(sent.value(0).toLongLong() <= MAX_EVENTS_A_DAY && sent.value(1).toLongLong() <= MAX_EVENT_BYTES_A_DAY,
                ErrorCode::TooLarge, "The player has sent all the analytics that a day takes");
        database.Run("INSERT INTO events VALUES (?, ?, ?)", {now, name, row});
    }

    Database& database;
    Accounts& accounts;
    const Caller& caller;
    const Job& job;
    // Must stay declared before `path`, whose initializer reads it: members are initialized in the
    // order of their declaration.
    const QCborMap body;
    const QString path = body[key::PATH].toString();
    Tree tree{database, accounts};
    Documents documents{database, accounts};
    Files files{database, accounts};
};

} // namespace

Storage::Storage(Settings settings, UserRates& rates) : settings(std::move(settings)), rates(rates) {}

// Defined here because the header only declares `Database`, and `unique_ptr` needs the complete
// type to destroy it.
Storage::~Storage() = default;

// Only a `DatabaseError` leads to another attempt. A refusal would come out the same again, so it
// is returned at once.
net::Result<QCborMap> Storage::Serve(const Job& job)
{
    // A second attempt on a new connection gets past a restarted database, a deadlock, or a lost race for a unique key.
    constexpr int ATTEMPTS = 2;
    QString lastError;
    for (int i = 0; i < ATTEMPTS; ++i) {
        try {
            QCborMap answer = attempt(job);
            // `exchange` hands the old value to exactly one worker, so the recovery is reported
            // once however many requests succeed at the same moment.
            if (databaseIsDown.exchange(false)) {
                journal::Close(FAILED_WHILE_DOWN);
                qWarning("The database is available again");
            }
            return answer;
        } catch (const Refusal& refusal) {
            journal::Note("Refused a request", QString::fromUtf8(refusal.what()));
            return refusal.ToError();
        } catch (const DatabaseError& error) {
            lastError = QString::fromUtf8(error.what());
            // Without this the next attempt would reuse the failed connection. It also happens
            // after the last attempt, so the next job starts with a new one.
            database.reset();
        }
    }
    // An outage fails every request: its start is news, and the failures that follow are only counted.
    if (!databaseIsDown.exchange(true))
        qWarning("The database is unavailable: %s", qUtf8Printable(lastError));
    else
        journal::Note(FAILED_WHILE_DOWN, lastError);
    return net::Error{ErrorCode::Unavailable, QStringLiteral("The server's database is not available")};
}

// Runs the whole request once and may throw. The order matters: configuration and sign-up come
// before `Authenticate`, because those callers need no token yet.
QCborMap Storage::attempt(const Job& job)
{
    if (!database)
        database = std::make_unique<Database>(settings.Database);
    Accounts accounts(*database, settings);

    if (job.Request.Kind == Operation::ConfigurationGet)
        return RemoteConfiguration(*database).All();
    if (job.Request.Kind == Operation::SignInAnonymously) {
        QCborMap login;
        database->Transact([&] { login = accounts.SignUp(bodyOf(job.Request).value(key::ATTEMPT).toString()); });
        return login;
    }
    const Caller caller = accounts.Authenticate(job.Request.Token);
    // The limit is kept by user, so it has to follow authentication. It precedes `UserRequest`, so
    // a request over the limit is refused before its body is parsed.
    Require(rates.Allow(caller.Uid, job.Request.Body.size()), ErrorCode::RateLimited, "Too many requests");
    QCborMap answer = UserRequest(*database, accounts, caller, job).Serve();
    // A small request may ask for megabytes: those count against the next one.
    if (job.Request.Kind == Operation::TreeGet || job.Request.Kind == Operation::FileGet)
        rates.Allow(caller.Uid, answer.toCborValue().toCbor().size());
    return answer;
}

} // namespace server
