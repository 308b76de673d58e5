/*
 * Posts, lists and votes on players' comments about the strokes of a kanji. Posts and votes are
 * documents named by the player's uid, and authors' names and avatars lie apart from them. A
 * listing queries the posts, filters them through the rules for comments, then reads each author
 * and the player's own votes before it answers once through `OnKakuCommentEntriesAcquired`.
 * `latestFetch` numbers the listings, so that an overtaken one stays silent.
 */
#include "core/cloud/SharedCommentDocuments.h"

#include "core/MenuStringManager.h"
#include "core/cloud/CloudDocuments.h"
#include "core/comments/KakuCommentManager.h"
#include "core/kanji/KanjiKakuManager.h"
#include "core/kanji/NgWordChecker.h"
#include "core/settings/SettingManager.h"
#include "core/tools/ToolManager.h"
#include "engine/Log.h"

using CloudDocuments::Client;
using CloudDocuments::MyUid;
using CloudDocuments::Report;

namespace {

using Fields = std::optional<QCborMap>;

/// Fetched on top of those shown, to make up for the ones that are dropped.
constexpr int NUM_MAX_KAKU_COMMENT_ENTRIES_MARGIN = 5;
const QString UPLOAD_AUTHOR_INFO = u"uploadKakuCommentPlayerInfoBody"_s;
const QString POSITIVE = u"Positive"_s;
const QString NEGATIVE = u"Negative"_s;
const QString COMMENT = u"serialized_comment"_s;
const QString CHECKED = u"auto_checked"_s;
const QString DATE = u"Date"_s;
const QString LANGUAGE = u"lang"_s;

QString postsOf(const QString& kanji)
{
    return u"KakuComments/%1/Posts"_s.arg(kanji);
}

// The uid names the document, so a player has one post per kanji, and uploading again goes to the
// same one.
QString myPost(const QString& kanji)
{
    return postsOf(kanji) + u'/' + MyUid();
}

// Each kind of vote has its own path, so a player has at most one of each on a post, and writing
// or deleting one leaves the other as it is.
QString myVote(const QString& kanji, const QString& candidateUid, const QString& kind)
{
    return u"KakuComments/%1/Votes/%2/%3/%4"_s.arg(kanji, candidateUid, kind, MyUid());
}

// Not tied to a kanji: one document serves all of an author's posts.
QString avatarOf(const QString& uid)
{
    return u"KakuComments/Common/Avatars/"_s + uid;
}

// Written into a post and used again to filter the listing, so both must take the name from here.
QString languageName()
{
    return MenuStringManager::Instance().GetMenuLanguage() == Language::Jp ? u"Jp"_s : u"En"_s;
}

/// A read whose failure is logged and counts as an absent document.
void read(const QString& path, const QString& what, std::function<void(const Fields&)> onRead)
{
    // `onRead` runs whether the read worked or not. `completeEntries` counts on that, since one
    // missing answer would hold its list back for good.
    Client().Get(path, [what, onRead = std::move(onRead)](const net::Result<Fields>& fields) {
        if (!fields)
            Log::Error(u"Kaku comment %1 acquisition failed: %2"_s.arg(what, fields.Failure().Text));
        onRead(fields ? *fields : std::nullopt);
    });
}

/// What the editor would have made of a comment; another player's game need not have kept its rules.
QString underCommentRules(const QString& comment, const QString& kanji)
{
    // Separators and the kanji itself are taken out first, so the length limit and the word check
    // apply to the text that is kept. An empty result tells `entriesOf` to drop the comment.
    const QString text = KakuCommentManager::RemoveSeparators(comment).remove(kanji);
    const bool isAllowed =
        text.size() <= ParamTable::NumMaxCharactersInKakuComment && !NgWordChecker::Instance().IsWordNg(text);
    return isAllowed ? text : QString();
}

/// The posts that have something to say about strokes that the kanji really has.
QList<SharedKakuCommentEntry> entriesOf(const QList<net::Document>& posts, const QString& kanji)
{
    const int numKaku = KanjiKakuManager::Instance().GetKakuCount(kanji);
    QList<SharedKakuCommentEntry> entries;
    for (const auto& [uid, fields] : posts) {
        auto comments = KakuCommentManager::DeserializeKakuCommentEntries(fields[COMMENT].toString());
        for (KakuCommentEntry& comment : comments)
            comment.Comment = underCommentRules(comment.Comment, kanji);
        // Comes after the rules, which empty the comments that are not allowed. For a kanji of 5
        // strokes, a comment on strokes 4 and 6 goes because 6 > 5, and one on 4 and 5 stays.
        comments.removeIf([numKaku](const KakuCommentEntry& comment) {
            return comment.Comment.isEmpty() || std::ranges::max(comment.KakuNoGroup) > numKaku;
        });
        // A post with no comment left is not listed; the margin in the query makes up for it.
        if (comments.isEmpty())
            continue;
        SharedKakuCommentEntry& entry = entries.emplace_back();
        entry.Uid = uid;
        entry.PenType = ToolManager::Instance().FindOrDefault(ToolCategory::Pen, fields[u"pen_type"_s].toString()).Type;
        // Written anew from the comments that passed, so the dropped ones do not travel on in the
        // entry.
        entry.SerializedComment = KakuCommentManager::SerializeKakuCommentEntries(comments);
        entry.Votes = static_cast<int>(fields[u"votes"_s].toInteger());
        entry.NegativeVotes = static_cast<int>(fields[u"negative_votes"_s].toInteger());
        entry.IsMyself = uid == MyUid();
    }
    return entries;
}

} // namespace

// Where anonymous posts are enabled, neither the agreement nor the name matters.
bool SharedCommentDocuments::CanUploadKakuCommentInfo()
{
    const SettingManager& settings = SettingManager::Instance();
    return ParamTable::Instance().IsAnonymousKakuCommentPostEnabled ||
           (settings.GetIsAgreedToShareKakuComment() && !settings.GetPlayerNameEditLocked());
}

void SharedCommentDocuments::UploadKakuCommentPlayerInfo()
{
    if (!SettingManager::Instance().IsKakuCommentPlayerInfoModified())
        return;
    // Each call starts the wait again, so a run of changes is sent once.
    timer.CancelInvoke(UPLOAD_AUTHOR_INFO);
    timer.Invoke(UPLOAD_AUTHOR_INFO, CloudDocuments::UPLOAD_DELAY, [] {
        // Asked when the delay is over, since the player may have changed their mind by then.
        if (!CanUploadKakuCommentInfo())
            return;
        // Holds the profile as it was sent. If it has changed by the time the server confirms, the
        // flag stays set for the next upload.
        const auto onUploaded = [uploaded = PlayerInfo::Mine()] {
            if (uploaded == PlayerInfo::Mine())
                SettingManager::Instance().SetKakuCommentPlayerInfoDirtyFlag(false);
        };
        Client().Merge(avatarOf(MyUid()), PlayerInfo::Mine().ToFields(),
                       Report(u"KakuCommentPlayerInfo upload failed: "_s, onUploaded));
    });
}

// Sends nothing by itself: it makes the next `UploadKakuCommentPlayerInfo` find something to do.
void SharedCommentDocuments::UploadAllKakuCommentInfo()
{
    SettingManager::Instance().SetKakuCommentPlayerInfoDirtyFlag(true);
}

void SharedCommentDocuments::DoesMyPostExist(const QString& kanji, std::function<void(bool)> onSucceeded,
                                             Handler onFailed)
{
    // Does not go through `read`, which would report a failure as an absent post. Here "no post"
    // is a success with false, and only a failed request runs `onFailed`.
    Client().Get(myPost(kanji), [onSucceeded = std::move(onSucceeded),
                                 onFailed = std::move(onFailed)](const net::Result<Fields>& post) {
        if (post) {
            RunHandler(onSucceeded, post->has_value());
            return;
        }
        Log::Error(u"Kaku comment my post acquisition failed: "_s + post.Failure().Text);
        RunHandler(onFailed);
    });
}

// Neither handler runs when the player may not post or is marked as malicious.
void SharedCommentDocuments::UploadKakuComment(const QString& kanji, const QList<KakuCommentEntry>& entries,
                                               Handler onSucceeded, Handler onFailed)
{
    if (!CanUploadKakuCommentInfo())
        return;
    const ToolManager& tools = ToolManager::Instance();
    // Put together before the block list is read, so comments, date and tools are those of the
    // moment of the call. `CHECKED` starts as false on every upload, and the listing asks for
    // true, so a new or edited post stays unlisted until that field changes.
    const QCborMap post{{u"uid"_s, MyUid()},
                        {COMMENT, KakuCommentManager::SerializeKakuCommentEntries(entries)},
                        {u"combined_comment"_s, KakuCommentManager::GetCombinedKakuCommentEntries(entries)},
                        {DATE, CloudDocuments::Now()},
                        {CHECKED, false},
                        {LANGUAGE, languageName()},
                        {u"pen_type"_s, tools.GetActiveToolType(ToolCategory::Pen).Type},
                        {u"paper_type"_s, tools.GetActiveToolType(ToolCategory::Paper).Type}};
    read(u"KakuComments/Common/BlackList/"_s + MyUid(), u"blacklists"_s,
         [path = myPost(kanji), post, onSucceeded = std::move(onSucceeded),
          onFailed = std::move(onFailed)](const Fields& block) {
             if (!block || !block->value(u"is_malicious"_s).toBool())
                 CloudDocuments::Merge(path, post, onSucceeded, onFailed);
         });
}

// Does not ask `CanUploadKakuCommentInfo`, so a player who has withdrawn their agreement can still
// remove a post.
void SharedCommentDocuments::DeleteUploadedKakuComment(const QString& kanji, Handler onSucceeded, Handler onFailed)
{
    Client().Delete(myPost(kanji),
                    Report(u"Uploaded kaku comment deletion failed: "_s, std::move(onSucceeded), std::move(onFailed)));
}

void SharedCommentDocuments::UploadPositiveVote(const QString& kanji, const QString& candidateUid, Handler onSucceeded,
                                                Handler onFailed)
{
    // Players cannot vote on their own post. When the vote is refused, neither handler runs.
    if (CanUploadKakuCommentInfo() && candidateUid != MyUid())
        CloudDocuments::Merge(myVote(kanji, candidateUid, POSITIVE), {{DATE, CloudDocuments::Now()}},
                              std::move(onSucceeded), std::move(onFailed));
}

void SharedCommentDocuments::UploadNegativeVote(const QString& kanji, const QString& candidateUid,
                                                const QString& reason, Handler onSucceeded, Handler onFailed)
{
    if (CanUploadKakuCommentInfo() && candidateUid != MyUid())
        CloudDocuments::Merge(myVote(kanji, candidateUid, NEGATIVE),
                              {{DATE, CloudDocuments::Now()}, {u"Reason"_s, reason}}, std::move(onSucceeded),
                              std::move(onFailed));
}

void SharedCommentDocuments::DeletePositiveVote(const QString& kanji, const QString& candidateUid, Handler onSucceeded,
                                                Handler onFailed)
{
    // Needs no check for the player's own post, as the upload never writes a vote there.
    if (CanUploadKakuCommentInfo())
        Client().Delete(myVote(kanji, candidateUid, POSITIVE),
                        Report(u"Positive vote deletion failed: "_s, std::move(onSucceeded), std::move(onFailed)));
}

void SharedCommentDocuments::DeleteNegativeVote(const QString& kanji, const QString& candidateUid, Handler onSucceeded,
                                                Handler onFailed)
{
    if (CanUploadKakuCommentInfo())
        Client().Delete(myVote(kanji, candidateUid, NEGATIVE),
                        Report(u"Negative vote deletion failed: "_s, std::move(onSucceeded), std::move(onFailed)));
}

void SharedCommentDocuments::GetTopKakuCommentCandidates(const QString& kanji)
{
    // The language is that of the menu, so players see only posts uploaded under the same one.
    const net::DocumentQuery query{postsOf(kanji),
                                   u"votes"_s,
                                   NUM_MAX_KAKU_COMMENT_ENTRIES + NUM_MAX_KAKU_COMMENT_ENTRIES_MARGIN,
                                   {{CHECKED, true}, {u"acceptance"_s, true}, {LANGUAGE, languageName()}}};
    Client().Query(query, [this, asked = ++latestFetch, kanji](const net::Result<QList<net::Document>>& posts) {
        if (asked != latestFetch)
            return;
        if (posts) {
            // Called within the answer, right after the check above, so `latestFetch` is still
            // this listing's number when `completeEntries` takes it.
            completeEntries(kanji, entriesOf(*posts, kanji));
            return;
        }
        Log::Info(u"Kaku comment data acquisition failed: "_s + posts.Failure().Text);
        RunHandler(OnKakuCommentEntriesAcquired, std::nullopt, posts.FailedWith(net::ErrorCode::NotIndexed));
    });
}

/// Reads every entry's author and the player's votes on it, all at once, and answers after the last.
void SharedCommentDocuments::completeEntries(const QString& kanji, QList<SharedKakuCommentEntry> entries)
{
    // Must equal the number of `read` calls in the loop below. If it is too high the answer never
    // comes; if too low, it comes before the last reads.
    constexpr int READS_PER_ENTRY = 3;
    struct Fetch {
        qsizetype Unanswered;
        QList<SharedKakuCommentEntry> Entries;
    };
    // The extra 1 belongs to the call at the end of this method, so 2 entries give 2 * 3 + 1 = 7.
    // The size stands before the move because braces are evaluated from left to right; after the
    // move it could no longer be relied on.
    const auto fetch = std::make_shared<Fetch>(Fetch{entries.size() * READS_PER_ENTRY + 1, std::move(entries)});
    const auto onAnswer = [this, fetch, asked = latestFetch] {
        // Every answer is counted, but only the last one goes on, and only if no newer listing has
        // been asked for.
        if (--fetch->Unanswered > 0 || asked != latestFetch)
            return;
        // Possible only now that all votes are known. Cutting the list afterwards lets the spare
        // entries move up into the places of the removed ones.
        fetch->Entries.removeIf([](const SharedKakuCommentEntry& entry) { return entry.IsNegativeVotedByMe; });
        RunHandler(OnKakuCommentEntriesAcquired, fetch->Entries.mid(0, NUM_MAX_KAKU_COMMENT_ENTRIES), false);
    };

    // `onAnswer` keeps the entries alive, and the list does not change until every read is back.
    for (SharedKakuCommentEntry& entry : fetch->Entries) {
        read(avatarOf(entry.Uid), u"avatar"_s, [&entry, onAnswer](const Fields& avatar) {
            // An author whose document is absent or unreadable gets the default info, and the
            // comment is still listed.
            const PlayerInfo author = PlayerInfo::FromFields(avatar.value_or(QCborMap())).value_or(PlayerInfo());
            entry.PlayerName = author.PlayerName;
            entry.AvatarParts = author.AvatarParts;
            entry.AvatarColors = author.AvatarColors;
            onAnswer();
        });
        read(myVote(kanji, entry.Uid, POSITIVE), u"my positive vote"_s, [&entry, onAnswer](const Fields& vote) {
            // The document's existence is the vote; its fields are not looked at. A failed read
            // therefore counts as no vote.
            entry.IsPositiveVotedByMe = vote.has_value();
            onAnswer();
        });
        read(myVote(kanji, entry.Uid, NEGATIVE), u"my negative vote"_s, [&entry, onAnswer](const Fields& vote) {
            entry.IsNegativeVotedByMe = vote.has_value();
            onAnswer();
        });
    }
    // Takes back the extra 1. Without any entries, the count goes from 1 to 0 here and the empty
    // list is reported at once.
    onAnswer();
}
