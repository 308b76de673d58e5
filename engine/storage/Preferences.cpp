/*
 * Loads the whole table into `values` when constructed, so reads never touch the disk. A setter or
 * deletion changes the map and notes the key in `pending`; Save() then has commit() write those
 * keys in one transaction. Opening yields one of three results: writable, readable at best, or
 * damaged, in which case the file is moved away and a new one opened. The connection is looked up
 * by name in each method, so no handle outlives a call and close() can remove it.
 */
#include "engine/storage/Preferences.h"

#include "engine/Log.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString CONNECTION = u"preferences"_s;

bool isCorruption(const QSqlError& error)
{
    constexpr int CORRUPT = 11;
    constexpr int NOT_A_DATABASE = 26;
    // SQLite keeps the primary code in the low byte and details above it: 267 & 0xFF is 11, so an
    // extended corruption code counts too. An empty code converts to 0, which is no corruption.
    const int primaryCode = error.nativeErrorCode().toInt() & 0xFF;
    return primaryCode == CORRUPT || primaryCode == NOT_A_DATABASE;
}

/// By the mode bits too, as root may write to anything and should still respect a protected profile.
bool mayWrite(const QString& path)
{
    const QFileInfo file(path);
    return !file.exists() || (file.isWritable() && file.permission(QFile::WriteOwner));
}

} // namespace

Preferences::Preferences(QString filePath) : path(std::move(filePath))
{
    // A damaged file is closed before it is renamed, and the second open() then creates a fresh
    // one at the same path. If the file cannot be moved, or the second attempt is not writable
    // either, ReadOnly replaces Damaged as the reported problem. No signal is emitted here, so the
    // owner has to ask GetProblem().
    Opening opening = open();
    if (opening == Opening::Unreadable) {
        close();
        values.clear();
        problem = Problem::Damaged;
        opening = setAside() ? open() : Opening::Unwritable;
    }
    isWritable = opening == Opening::Writable;
    if (!isWritable) {
        problem = Problem::ReadOnly;
        Log::Error(u"Cannot write to "_s + path + u"; progress will not be saved"_s);
    }
}

Preferences::~Preferences()
{
    // Saving needs the connection, so it comes before close().
    Save();
    close();
}

Preferences::Opening Preferences::open()
{
    // The folder counts as well, because SQLite creates its WAL files beside the database.
    const bool readOnly = !mayWrite(path) || !mayWrite(QFileInfo(path).path());
    QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, CONNECTION);
    database.setDatabaseName(path);
    if (readOnly) {
        // Even reading a WAL database makes files beside it, unless it is declared immutable.
        const QString mode = QFileInfo::exists(path + u"-wal"_s) ? u"?mode=ro"_s : u"?immutable=1"_s;
        // Encoded in full, so that a `?` or `#` in the path is not taken for the start of the
        // URI's parameters. An immutable database is read without its WAL, hence `mode=ro` when
        // there is one.
        database.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + mode);
        database.setConnectOptions(u"QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"_s);
    }
    if (!database.open())
        return Opening::Unwritable;

    QSqlQuery query(database);
    query.setForwardOnly(true);
    const auto failure = [&] { return isCorruption(query.lastError()) ? Opening::Unreadable : Opening::Unwritable; };
    // Checked before anything is written, so a damaged file is set aside as it was found. A
    // healthy one gives the single row "ok".
    if (!query.exec(u"PRAGMA quick_check(1)"_s) || !query.next())
        return failure();
    if (query.value(0).toString() != u"ok")
        return Opening::Unreadable;

    // A failure here does not end the loading: what can be read still reaches `values`, and the
    // result is Unwritable.
    const bool isPrepared =
        !readOnly && query.exec(u"PRAGMA journal_mode = WAL"_s) && query.exec(u"PRAGMA synchronous = NORMAL"_s) &&
        query.exec(u"CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID"_s);
    if (!query.exec(u"SELECT key, value FROM preferences"_s))
        return failure();
    while (query.next()) {
        const QVariant value = query.value(1);
        // The `value` column has no declared type, so SQLite returns integers and texts as they
        // were stored. Integers arrive as 64 bits and are narrowed to the int that GetInt() looks
        // for.
        const bool isInt = value.typeId() == QMetaType::LongLong;
        values.insert(query.value(0).toString(), isInt ? QVariant(value.toInt()) : QVariant(value.toString()));
    }
    return isPrepared ? Opening::Writable : Opening::Unwritable;
}

void Preferences::close()
{
    // The temporary handle is gone by the end of this statement; removeDatabase() requires that
    // none is left.
    QSqlDatabase::database(CONNECTION, false).close();
    QSqlDatabase::removeDatabase(CONNECTION);
}

bool Preferences::setAside()
{
    if (!mayWrite(path) || !mayWrite(QFileInfo(path).path()))
        return false;
    QString aside;
    // Takes the first free number, so earlier damaged files are kept: with `.damaged-1` present,
    // the next is `.damaged-2`.
    for (int number = 1; aside.isEmpty() || QFileInfo::exists(aside); ++number)
        aside = path + u".damaged-"_s + QString::number(number);
    if (!QFile::rename(path, aside))
        return false;
    // SQLite finds these by the database's name. Left behind, they would be taken for the new
    // file's own. Either may be absent, so the results are ignored.
    for (const QString& suffix : {u"-wal"_s, u"-shm"_s})
        QFile::rename(path + suffix, aside + suffix);
    Log::Error(u"The saved data is damaged and was set aside as "_s + aside);
    return true;
}

int Preferences::GetInt(const QString& key, int fallback) const
{
    const QVariant value = values.value(key);
    return value.typeId() == QMetaType::Int ? value.toInt() : fallback;
}

QString Preferences::GetString(const QString& key, const QString& fallback) const
{
    const QVariant value = values.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

void Preferences::set(const QString& key, const QVariant& value)
{
    QVariant& stored = values[key];
    // The type is compared too, so replacing 5 by "5" is a change. An absent key has just been
    // inserted as an invalid value, which differs from an int or a string.
    if (stored.typeId() == value.typeId() && stored == value)
        return;
    stored = value;
    pending.insert(key);
}

void Preferences::DeleteKey(const QString& key)
{
    // The key stays in `pending` without a value, which commit() reads as a deletion.
    if (values.remove(key))
        pending.insert(key);
}

void Preferences::DeleteAll()
{
    // Keys() returns a list of its own, so removing entries does not disturb the loop.
    for (const QString& key : Keys())
        DeleteKey(key);
}

bool Preferences::Save()
{
    if (pending.isEmpty())
        return true;
    if (!isWritable)
        return false;
    if (commit()) {
        pending.clear();
        return true;
    }
    // Ends the transaction that commit() may have left open. `pending` is kept and `isWritable`
    // stays true, so the next Save() tries again; the exchange limits the log entry and the signal
    // to the first failure.
    QSqlDatabase::database(CONNECTION).rollback();
    if (std::exchange(problem, Problem::ReadOnly) != Problem::ReadOnly) {
        Log::Error(u"Cannot save to "_s + path);
        emit becameReadOnly();
    }
    return false;
}

bool Preferences::commit()
{
    QSqlDatabase database = QSqlDatabase::database(CONNECTION);
    QSqlQuery write(database);
    QSqlQuery erase(database);
    if (!database.transaction() || !write.prepare(u"INSERT OR REPLACE INTO preferences VALUES (?, ?)"_s) ||
        !erase.prepare(u"DELETE FROM preferences WHERE key = ?"_s))
        return false;
    // `pending` holds keys, not values, so a key set to 3 and then to 5 is written once, as 5.
    for (const QString& key : std::as_const(pending)) {
        const QVariant value = values.value(key);
        QSqlQuery& query = value.isValid() ? write : erase;
        query.bindValue(0, key);
        if (value.isValid())
            query.bindValue(1, value);
        if (!query.exec())
            return false;
    }
    return database.commit();
}
