/// One connection to SQLite or PostgreSQL, with the few differences between them hidden. Statements are fixed texts
/// with "?" for values, prepared once. It belongs to the thread that made it.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <optional>
#include <stdexcept>

namespace server {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

class Database {
public:
    using Row = QVariantList;

    /// Opens the SQLite file or PostgreSQL URL and brings its schema up to date. Every operation throws
    /// `DatabaseError`.
    explicit Database(const QString& location);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    static bool IsPostgresUrl(const QString& location);
    bool IsPostgres() const { return isPostgres; }

    /// The rows that the statement selects or returns.
    QList<Row> Run(const QString& sql, const QVariantList& values = {});
    QList<Row> Run(const char* sql, const QVariantList& values = {}) { return Run(QLatin1String(sql), values); }
    std::optional<Row> First(const char* sql, const QVariantList& values = {});
    /// Like `First`, and keeps other transactions from changing the row until this one ends.
    std::optional<Row> Lock(const char* select, const QVariantList& values);

    /// For statements that take no values and cannot be prepared.
    void Execute(const QByteArray& sql);

    /// Commits if `body` returns, and rolls back if it throws.
    template <typename Body>
    void Transact(Body body)
    {
        // SQLite has one writer. Claiming it at the start makes rivals wait where they would otherwise fail.
        Execute(isPostgres ? "BEGIN" : "BEGIN IMMEDIATE");
        try {
            body();
            Execute("COMMIT");
        } catch (...) {
            QSqlQuery(connection->Handle).exec(QStringLiteral("ROLLBACK"));
            throw;
        }
    }

private:
    /// Qt keeps connections in a global table, by name, until they are removed.
    struct Connection {
        QSqlDatabase Handle;

        explicit Connection(const QString& driver);
        ~Connection();
        Q_DISABLE_COPY_MOVE(Connection)
    };

    void openSqlite(const QString& path);
    void openPostgres(const QUrl& url);
    void migrate();

    bool isPostgres;
    std::unique_ptr<Connection> connection;
    std::map<QString, QSqlQuery> statements;
};

} // namespace server
