/*
 * Stores each user's key-value nodes as one row per key, and keeps the user's stored bytes in step
 * with them. A write checks every key and text first, then deletes the rows it replaces, inserts
 * the new ones and charges the account the difference. Deleting and inserting go in batches, and
 * both report sizes, which is where the charge comes from. `Write` relies on its caller for the
 * transaction that makes these steps one.
 */
#include "server/storage/Tree.h"

#include "server/Refusal.h"

#include <bit>

namespace server {
namespace {

const QString USERS = QStringLiteral("users");
const QString LOGS = QStringLiteral("logs");
constexpr qsizetype MAX_NAME_LENGTH = 256;
constexpr qsizetype MAX_CHANGES = 50'000;
/// What a row costs beyond its name and text.
constexpr qint64 KEY_ROW_BYTES = 64;

/// PostgreSQL cannot store the null character.
bool isStorable(const QString& text)
{
    return !text.contains(QChar::Null);
}

// The length is counted in UTF-16 units, not in bytes.
bool isName(const QString& name)
{
    return !name.isEmpty() && name.size() <= MAX_NAME_LENGTH && isStorable(name);
}

/// One statement for many rows saves round trips. Sizes are powers of two, so that few statements are ever prepared.
qsizetype batchSize(qsizetype remaining)
{
    constexpr size_t MAX_BATCH = 128;
    // 300 rows go as 128, 128, 32, 8 and 4. `remaining` must be positive, since a batch of zero
    // would never end the callers' loops.
    return static_cast<qsizetype>(std::bit_floor(std::min(static_cast<size_t>(remaining), MAX_BATCH)));
}

QString placeholders(const char* one, qsizetype count)
{
    // "?" three times gives "?,?,?".
    return QStringList(count, QLatin1String(one)).join(u',');
}

// The query must return the size as its first column.
qint64 sumOfSizes(const QList<Database::Row>& rows)
{
    qint64 sum = 0;
    for (const Database::Row& row : rows)
        sum += row.first().toLongLong();
    return sum;
}

} // namespace

net::TreeNode Tree::Get(const Caller& caller, const QString& path, const std::optional<QString>& name)
{
    // Comparing the whole path refuses other users' nodes, deeper paths and the logs, which are
    // never read back.
    RequirePermission(path == USERS + u'/' + caller.Uid);
    RequireWellFormed(!name || isName(*name), "The key is not allowed");
    const QList<Database::Row> rows =
        name ? database.Run("SELECT name, number, text FROM tree WHERE owner = ? AND root = ? AND name = ?",
                            {caller.Uid, USERS, *name})
             : database.Run("SELECT name, number, text FROM tree WHERE owner = ? AND root = ?", {caller.Uid, USERS});
    net::TreeNode node;
    for (const Database::Row& row : rows)
        node.insert(row[0].toString(), row[1].isNull() ? net::TreeValue(row[2].toString()) : row[1].toInt());
    return node;
}

void Tree::Write(const Caller& caller, const QString& path, const net::TreeNode& changes, bool replacesNode)
{
    const QString root = path.section(u'/', 0, 0);
    // The path is rebuilt and compared as a whole, so "users/abc/x" is refused even for the user
    // "abc".
    RequirePermission((root == USERS || root == LOGS) && path == root + u'/' + caller.Uid);
    Require(changes.size() <= MAX_CHANGES, net::ErrorCode::TooLarge, "There are too many keys");
    // Everything is checked before the first row is touched.
    for (const auto& [name, value] : changes.asKeyValueRange()) {
        const auto* text = std::get_if<QString>(&value);
        RequireWellFormed(isName(name) && (!text || isStorable(*text)), "A key or a text is not allowed");
    }

    // The old rows go before the new ones arrive, so the plain INSERT meets no row with the same
    // key. Without `replacesNode` only the named keys are deleted.
    const qint64 freed = replacesNode
                             ? sumOfSizes(database.Run("DELETE FROM tree WHERE owner = ? AND root = ? RETURNING size",
                                                       {caller.Uid, root}))
                             : remove(caller.Uid, root, changes.keys());
    // The charge may be negative. Changing key "a" from the text "hello" to a number goes from 64
    // + 1 + 5 = 70 bytes to 65, so -5 is charged.
    accounts.Charge(caller, insert(caller.Uid, root, changes) - freed);
}

qint64 Tree::remove(const QString& owner, const QString& root, const QStringList& names)
{
    qint64 freed = 0;
    for (qsizetype done = 0; done < names.size();) {
        const qsizetype count = batchSize(names.size() - done);
        QVariantList values{owner, root};
        for (const QString& name : names.sliced(done, count))
            values.append(name);
        freed += sumOfSizes(
            database.Run(QStringLiteral("DELETE FROM tree WHERE owner = ? AND root = ? AND name IN (%1) RETURNING size")
                             .arg(placeholders("?", count)),
                         values));
        done += count;
    }
    return freed;
}

qint64 Tree::insert(const QString& owner, const QString& root, const net::TreeNode& changes)
{
    // Must match the columns of `tree`, their order in `cells` and the question marks below.
    constexpr qsizetype COLUMNS = 6;
    QVariantList cells;
    qint64 stored = 0;
    for (const auto& [name, value] : changes.asKeyValueRange()) {
        const auto* number = std::get_if<int>(&value);
        const auto* text = std::get_if<QString>(&value);
        // A value that is neither a number nor a text means removal: `Write` has already deleted
        // its row.
        if (!number && !text)
            continue;
        // Sizes are UTF-8 bytes, so the key "a" with the text "山" costs 64 + 1 + 3 = 68.
        const qint64 size = KEY_ROW_BYTES + name.toUtf8().size() + (text ? text->toUtf8().size() : 0);
        cells << owner << root << name << (number ? *number : QVariant()) << (text ? *text : QVariant()) << size;
        stored += size;
    }
    const qsizetype rows = cells.size() / COLUMNS;
    for (qsizetype done = 0; done < rows;) {
        const qsizetype count = batchSize(rows - done);
        database.Run(QStringLiteral("INSERT INTO tree VALUES ") + placeholders("(?,?,?,?,?,?)", count),
                     cells.sliced(done * COLUMNS, count * COLUMNS));
        done += count;
    }
    return stored;
}

} // namespace server
