/*
 * Keeps files in one table by path, and charges each to the user who wrote it. The path alone
 * decides access: shared courses are open to reading, while writing needs the caller's own id in
 * the path.
 */
#include "server/storage/Files.h"

#include "net/protocol/Addresses.h"
#include "net/protocol/Message.h"
#include "server/Refusal.h"

namespace server {
namespace {

constexpr qint64 FILE_ROW_BYTES = 256;

bool isSharedCourse(const QString& path)
{
    const QString folder = path.section(u'/', 0, 0);
    return (folder == u"MyCourses" || folder == u"MyCourses_STAGE") && net::IsSharedCoursePath(path.section(u'/', 1));
}

bool mayWrite(const Caller& caller, const QString& path)
{
    // In "MyCourses/u1/..." the second segment names the owner, so only `u1` may write there.
    return (isSharedCourse(path) && path.section(u'/', 1, 1) == caller.Uid) ||
           path == QStringLiteral("Dev/%1/stroke_log.txt").arg(caller.Uid);
}

} // namespace

QByteArray Files::Get(const QString& path)
{
    RequirePermission(isSharedCourse(path));
    const auto row = database.First("SELECT content FROM files WHERE path = ?", {path});
    if (!row)
        throw Refusal(net::ErrorCode::NotFound, "There is no such file");
    return row->first().toByteArray();
}

void Files::Put(const Caller& caller, const QString& path, const QByteArray& content)
{
    // `remove` also checks the permission, so it has to come first. With the old row gone, the
    // plain insert below meets no conflict, and a replacement is charged only for the difference
    // in size.
    const qint64 freed = remove(caller, path);
    Require(content.size() <= net::MAX_FILE_BYTES, net::ErrorCode::TooLarge, "The file is too large");
    const qint64 size = FILE_ROW_BYTES + content.size();
    accounts.Charge(caller, size - freed);
    database.Run("INSERT INTO files VALUES (?, ?, ?, ?)", {path, caller.Uid, size, content});
}

void Files::Delete(const Caller& caller, const QString& path)
{
    accounts.Charge(caller, -remove(caller, path));
}

qint64 Files::remove(const Caller& caller, const QString& path)
{
    RequirePermission(mayWrite(caller, path));
    const auto old = database.First("DELETE FROM files WHERE path = ? RETURNING size", {path});
    return old ? old->first().toLongLong() : 0;
}

} // namespace server
