/*
 * Checks what a caller may read or write, then passes the work to the document table and the size
 * difference to the accounts. A change to a post or a vote also recounts the votes stored in the
 * post. `Merge` and `Delete` run several statements without opening a transaction, so grouping
 * them is up to whoever calls.
 */
#include "server/storage/Documents.h"

#include "server/Refusal.h"
#include "server/storage/DocumentFields.h"
#include "server/storage/Rankings.h"
#include "server/storage/RemoteConfiguration.h"

namespace server {
namespace {

constexpr int MAX_QUERY_LIMIT = 100;
constexpr qsizetype MAX_FIELDS = 256;
// Charged for each document on top of its encoded fields: 300 bytes of CBOR cost 556.
constexpr qint64 DOCUMENT_ROW_BYTES = 256;
const QString BOARD_PREFIX = QStringLiteral("LeaderBoard_");
/// The seasons that a game may be in, and so the only boards that take scores.
constexpr std::array SEASON_SETTINGS{QLatin1String("CurrentSeasonName"), QLatin1String("NextSeasonName")};

template <typename Path>
Path parseOrDeny(const QString& text)
{
    const std::optional<Path> path = Path::Parse(text);
    if (!path)
        throw Refusal(net::ErrorCode::Denied, "Permission denied");
    return *path;
}

// Votes under "KakuComments/字/Votes/u2/Positive" belong to the post "KakuComments/字/Posts/u2".
DocumentPath postUnder(const Collection& votes)
{
    return {Collection::PostsOf(votes.Kanji), votes.Candidate};
}

} // namespace

std::optional<QCborMap> Documents::Get(const Caller& caller, const QString& text)
{
    const auto path = parseOrDeny<DocumentPath>(text);
    std::optional<QCborMap> fields = table.Read(path);
    const CollectionKind kind = path.Parent.Kind;
    // The fields are read before this check because they decide whether a post is public. Another
    // user's post is refused alike whether it is missing or unpublished, so the answer does not
    // tell which.
    RequirePermission(path.Owner == caller.Uid || kind == CollectionKind::LeaderBoard ||
                      kind == CollectionKind::Avatars ||
                      (kind == CollectionKind::Posts && fields && IsPublished(*fields)));
    return fields;
}

void Documents::Merge(const Caller& caller, const QString& text, const QCborMap& fields)
{
    const DocumentPath path = writablePath(caller, text);
    const CollectionKind kind = path.Parent.Kind;
    if (kind == CollectionKind::Posts)
        RequirePermission(!caller.Identity.isEmpty() && !isBlocked(caller.Uid));
    // A missing post counts as an empty map, which is not published, so it cannot be voted on.
    if (kind == CollectionKind::Votes)
        RequirePermission(IsPublished(table.Read(postUnder(path.Parent)).value_or(QCborMap())));
    if (kind == CollectionKind::LeaderBoard)
        Require(isSeason(path.Parent.Path), net::ErrorCode::NotFound, "There is no such leaderboard");
    CheckFields(path, fields);

    // A new document starts from size 0 and is therefore charged in full.
    const DocumentTable::Stored before = table.Lock(path).value_or(DocumentTable::Stored());
    DocumentTable::Stored after = before;
    for (const auto& [name, value] : fields)
        after.Fields.insert(name, value);
    // Set after the merge, so that any edit returns the post to review even if the request leaves
    // this field out. An earlier acceptance may stay, since `IsPublished` needs both fields.
    if (kind == CollectionKind::Posts)
        after.Fields.insert(field::CHECKED, false);
    Require(after.Fields.size() <= MAX_FIELDS, net::ErrorCode::TooLarge, "The document has too many fields");
    after.Size = DOCUMENT_ROW_BYTES + after.Fields.toCborValue().toCbor().size();
    // Only the difference is charged: growing from 300 to 340 bytes costs 40, and shrinking gives
    // a negative charge.
    accounts.Charge(caller, after.Size - before.Size);
    table.Write(path, before.Fields, after);

    // Votes outlive a deleted post, and count again when its author posts anew.
    if (kind == CollectionKind::Posts || kind == CollectionKind::Votes)
        recount(kind == CollectionKind::Posts ? path : postUnder(path.Parent));
}

void Documents::Delete(const Caller& caller, const QString& text)
{
    const DocumentPath path = writablePath(caller, text);
    accounts.Charge(caller, -table.Remove(path));
    if (path.Parent.Kind == CollectionKind::Votes)
        recount(postUnder(path.Parent));
}

QList<net::Document> Documents::Query(const net::DocumentQuery& query)
{
    const QString board = BoardFor(parseOrDeny<Collection>(query.Collection).Kind, query);
    // For a leaderboard, the board's name is text from the query itself, hence the test for null
    // characters.
    RequireWellFormed(query.Limit >= 1 && query.Limit <= MAX_QUERY_LIMIT && !board.contains(QChar::Null) &&
                          (!query.Within || (query.Within->From.isValid() && query.Within->To.isValid())),
                      "The query is malformed");
    return table.Top(board, query);
}

void Documents::WithdrawVotes(const Caller& caller)
{
    // The list is complete before the loop starts, so deleting rows inside it does not disturb the
    // walk.
    for (const QString& collection : table.CollectionsOf(caller.Uid)) {
        if (const auto parent = Collection::Parse(collection); parent && parent->Kind == CollectionKind::Votes)
            Delete(caller, collection + u'/' + caller.Uid);
    }
}

DocumentPath Documents::writablePath(const Caller& caller, const QString& text)
{
    auto path = parseOrDeny<DocumentPath>(text);
    // `Candidate` is empty except for votes, so the last condition keeps users from voting on
    // their own posts.
    RequirePermission(path.Owner == caller.Uid && path.Parent.Kind != CollectionKind::BlockList &&
                      path.Parent.Candidate != caller.Uid);
    return path;
}

bool Documents::isSeason(const QString& board)
{
    const QCborMap configuration = RemoteConfiguration(database).All();
    // A setting that is missing or not text matches no board. If a season is "S5",
    // "LeaderBoard_S5" takes scores.
    return std::ranges::any_of(SEASON_SETTINGS, [&](QLatin1String setting) {
        const QCborValue season = configuration[setting];
        return season.isString() && board == BOARD_PREFIX + season.toString();
    });
}

bool Documents::isBlocked(const QString& uid)
{
    return table.Read({Collection::BlockList(), uid}).value_or(QCborMap()).value(field::IS_BLOCKED).toBool();
}

/// Counting the votes, rather than adding one, makes a repeated vote count once.
void Documents::recount(const DocumentPath& post)
{
    // The lock comes before the counting, so that within transactions two voters cannot both count
    // first and then overwrite each other's result.
    const std::optional<DocumentTable::Stored> before = table.Lock(post);
    if (!before)
        return;
    const QString votes = QStringLiteral("KakuComments/%1/Votes/%2/").arg(post.Parent.Kanji, post.Owner);
    DocumentTable::Stored after = *before;
    after.Fields.insert(field::VOTES, table.Count(votes + QStringLiteral("Positive")));
    after.Fields.insert(field::NEGATIVE_VOTES, table.Count(votes + QStringLiteral("Negative")));
    // `Size` is carried over unchanged, so other people's votes are not charged to the author
    // here.
    table.Write(post, before->Fields, after);
}

} // namespace server
