/*
 * Runs SQL over one connection to either PostgreSQL or SQLite, chosen by how the location begins.
 * Construction opens the connection and then applies the migrations that the database lacks, so
 * the tables are there before the first caller's query. Statements with values go through `Run`,
 * which prepares each text once and reuses it, while setup and migration scripts go through
 * `Execute`. Database errors are thrown as `DatabaseError`.
 */
#include "server/storage/Database.h"

#include "server/storage/Schema.h"

#include <QDir>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrlQuery>
#include <QUuid>

namespace server {
namespace {

/// Qt binds a null string or byte array as NULL; here they are just empty.
QVariant notNull(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QStringLiteral("");
    if (value.typeId() == QMetaType::QByteArray && value.toByteArray().isNull())
        return QByteArray("");
    // A QVariant without a type passes unchanged, so NULL can still be bound on purpose.
    return value;
}

} // namespace

// Qt replaces a connection that is added under a name in use, so each gets a random one.
Database::Connection::Connection(const QString& driver)
    : Handle(QSqlDatabase::addDatabase(driver, QUuid::createUuid().toString()))
{
}

Database::Connection::~Connection()
{
    // Qt wants no handle left on a connection that is being removed, so the member is emptied
    // first and only the name is kept.
    const QString name = std::exchange(Handle, {}).connectionName();
    QSqlDatabase::removeDatabase(name);
}

// `isPostgres` has to be declared before `connection`, whose driver it picks.
Database::Database(const QString& location)
    : isPostgres(IsPostgresUrl(location)),
      connection(std::make_unique<Connection>(QLatin1String(isPostgres ? "QPSQL" : "QSQLITE")))
{
    if (isPostgres)
        openPostgres(QUrl(location));
    else
        openSqlite(location);
    migrate();
}

Database::~Database() = default;

bool Database::IsPostgresUrl(const QString& location)
{
    return location.startsWith(u"postgresql://") || location.startsWith(u"postgres://");
}

QList<Database::Row> Database::Run(const QString& sql, const QVariantList& values)
{
    auto found = statements.find(sql);
    if (found == statements.end()) {
        QSqlQuery prepared(connection->Handle);
        // Forward-only saves SQLite from caching rows. Qt's PostgreSQL driver would instead fetch
        // row by row and occupy the connection until the last one.
        prepared.setForwardOnly(!isPostgres);
        if (!prepared.prepare(sql))
            throw DatabaseError(prepared.lastError().text());
        found = statements.emplace(sql, std::move(prepared)).first;
    }
    QSqlQuery& query = found->second;
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, notNull(values[i]));

    QList<Row> rows;
    if (query.exec() && query.isSelect()) {
        const int columns = query.record().count();
        while (query.next()) {
            Row& row = rows.emplace_back();
            for (int i = 0; i < columns; ++i)
                row.append(query.value(i));
        }
    }
    // Read after the loop, as fetching a row can fail too, and before `finish`, which resets the
    // query for its next use.
    const QSqlError error = query.lastError();
    query.finish();
    // Only the first line: PostgreSQL goes on to quote the statement with its values.
    if (error.isValid())
        throw DatabaseError(error.text().section(u'\n', 0, 0));
    return rows;
}

std::optional<Database::Row> Database::First(const char* sql, const QVariantList& values)
{
    const QList<Row> rows = Run(sql, values);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

std::optional<Database::Row> Database::Lock(const char* select, const QVariantList& values)
{
    // PostgreSQL holds the row lock until the transaction ends, so call this inside one. SQLite
    // has no row locks and runs the plain select.
    return First((QByteArray(select) + (isPostgres ? " FOR NO KEY UPDATE" : "")).constData(), values);
}

void Database::openSqlite(const QString& path)
{
    // It holds e-mail addresses and everybody's data; SQLite gives its side files the same permissions.
    if (QFile file(path); QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::NewOnly))
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QSqlDatabase& handle = connection->Handle;
    handle.setDatabaseName(path);
    handle.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!handle.open())
        throw DatabaseError(handle.lastError().text());
    Execute("PRAGMA journal_mode = WAL");
    // In WAL mode this syncs the log at every commit, so a committed change survives a power cut.
    Execute("PRAGMA synchronous = FULL");
    // SQLite does not enforce foreign keys unless each connection asks for it.
    Execute("PRAGMA foreign_keys = ON");
}

void Database::openPostgres(const QUrl& url)
{
    QStringList options{QStringLiteral("connect_timeout=5")};
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        options.append(name + u'=' + value);
    QSqlDatabase& handle = connection->Handle;
    handle.setHostName(url.host());
    // QUrl gives -1 when no port is named, which Qt takes as the driver's default.
    handle.setPort(url.port());
    handle.setUserName(url.userName());
    handle.setPassword(url.password());
    // Drops the leading slash: the path "/game" names the database "game".
    handle.setDatabaseName(url.path().mid(1));
    handle.setConnectOptions(options.join(u';'));
    if (!handle.open())
        throw DatabaseError(handle.lastError().databaseText().trimmed());
    // Hides notices, such as those for a table that `IF NOT EXISTS` skips.
    Execute("SET client_min_messages = warning");
}

void Database::migrate()
{
    Transact([this] {
        // Several processes may start at once on an empty database.
        if (isPostgres)
            Execute("SELECT pg_advisory_xact_lock(hashtext('tessaro schema'))");
        Execute("CREATE TABLE IF NOT EXISTS migrations (number INTEGER PRIMARY KEY)");
        // Migrations are recorded without gaps, so the count is also the next index: with 3
        // applied, the loop starts at index 3 and records number 4.
        const qsizetype applied = Run("SELECT number FROM migrations").size();
        if (applied > std::ssize(MIGRATIONS))
            throw DatabaseError(QStringLiteral("The database was made by a newer version of the server"));
        for (qsizetype number = applied; number < std::ssize(MIGRATIONS); ++number) {
            QByteArray script(MIGRATIONS.at(number));
            script.replace("{bytes}", isPostgres ? "BYTEA" : "BLOB");
            script.replace("{by key}", isPostgres ? "" : "WITHOUT ROWID");
            // Splits at every semicolon, so a script must not have one inside a string or a
            // comment.
            for (const QByteArray& statement : script.split(';'))
                Execute(statement);
            Run("INSERT INTO migrations VALUES (?)", {number + 1});
        }
    });
}

void Database::Execute(const QByteArray& sql)
{
    // The text is read as Latin-1, so scripts should keep to ASCII.
    QSqlQuery query(connection->Handle);
    if (!query.exec(QString::fromLatin1(sql)))
        throw DatabaseError(query.lastError().text());
}

} // namespace server
