/*
 * Lists posts that await review and records the operator's verdicts and blocks. Both changes run
 * in a transaction and go through `DocumentTable::Write`, which moves a reviewed post between
 * boards.
 */
#include "server/storage/Moderation.h"

#include "net/protocol/Secrets.h"
#include "server/Refusal.h"
#include "server/storage/DocumentFields.h"
#include "server/storage/Rankings.h"

namespace server {
namespace {

QString revisionOf(const QCborMap& post)
{
    constexpr int LENGTH = 12;
    // Depends on the comment's text alone, so a new vote does not make a listed revision stale.
    return net::Digest(post[field::COMMENT].toString()).left(LENGTH);
}

} // namespace

QList<Moderation::Post> Moderation::Unreviewed()
{
    QList<Post> posts;
    for (const auto& [path, fields] : table.Everything(UNREVIEWED_BOARD))
        posts.append({path.Parent.Kanji, path.Owner, revisionOf(fields), fields[field::LANGUAGE].toString(),
                      fields[field::COMMENT].toString()});
    return posts;
}

void Moderation::Review(const QString& kanji, const QString& uid, bool isAccepted, const QString& revision)
{
    database.Transact([&] {
        const DocumentPath path{Collection::PostsOf(kanji), uid};
        const std::optional<DocumentTable::Stored> before = table.Lock(path);
        if (!before)
            throw Refusal(net::ErrorCode::NotFound, "There is no such comment");
        Require(revision.isEmpty() || revision == revisionOf(before->Fields), net::ErrorCode::Conflict,
                "The comment has changed since it was listed");
        DocumentTable::Stored after = *before;
        // A rejected post is checked but not accepted, which takes it off the unreviewed board
        // without publishing it.
        after.Fields.insert(field::CHECKED, true);
        after.Fields.insert(field::ACCEPTANCE, isAccepted);
        table.Write(path, before->Fields, after);
    });
}

void Moderation::SetBlocked(const QString& uid, bool isBlocked)
{
    database.Transact([&] {
        // Locking the user's row keeps it in place until the block is written.
        Require(database.Lock("SELECT 1 FROM users WHERE id = ?", {uid}).has_value(), net::ErrorCode::NotFound,
                "There is no such user");
        // Block lists have no rankings, so an empty `before` is enough. Unblocking stores false
        // and keeps the row.
        table.Write({Collection::BlockList(), uid}, {}, {QCborMap{{field::IS_BLOCKED, isBlocked}}});
    });
}

} // namespace server
