/// Stroke comments that players publish, and the votes on them. A post is shown to others only after the operator
/// has accepted it. Without the player's consent, posting and voting do nothing and run no handler.
#pragma once

#include "core/comments/KakuCommentEntry.h"
#include "engine/scene/SceneObject.h"

class SharedCommentDocuments {
public:
    static constexpr int NUM_MAX_KAKU_COMMENT_ENTRIES = 10;

    static bool CanUploadKakuCommentInfo();
    /// Sends the name and avatar shown with the player's posts, if they have changed.
    void UploadKakuCommentPlayerInfo();
    /// Makes the next post send them.
    static void UploadAllKakuCommentInfo();

    static void DoesMyPostExist(const QString& kanji, std::function<void(bool)> onSucceeded, Handler onFailed = {});
    /// Replaces the player's post, which goes back to review. A blocked player is not told.
    static void UploadKakuComment(const QString& kanji, const QList<KakuCommentEntry>& entries,
                                  Handler onSucceeded = {}, Handler onFailed = {});
    static void DeleteUploadedKakuComment(const QString& kanji, Handler onSucceeded = {}, Handler onFailed = {});

    // A vote on the player's own post does nothing.
    static void UploadPositiveVote(const QString& kanji, const QString& candidateUid, Handler onSucceeded = {},
                                   Handler onFailed = {});
    static void UploadNegativeVote(const QString& kanji, const QString& candidateUid, const QString& reason,
                                   Handler onSucceeded = {}, Handler onFailed = {});
    static void DeletePositiveVote(const QString& kanji, const QString& candidateUid, Handler onSucceeded = {},
                                   Handler onFailed = {});
    static void DeleteNegativeVote(const QString& kanji, const QString& candidateUid, Handler onSucceeded = {},
                                   Handler onFailed = {});

    /// The best posts in the interface language, less those the player voted down. Answers through
    /// `OnKakuCommentEntriesAcquired`, unless a later fetch has begun by then.
    void GetTopKakuCommentCandidates(const QString& kanji);
    /// No list when the fetch failed.
    std::function<void(const std::optional<QList<SharedKakuCommentEntry>>& entries, bool isNotIndexed)>
        OnKakuCommentEntriesAcquired;

private:
    void completeEntries(const QString& kanji, QList<SharedKakuCommentEntry> entries);

    SceneObject timer;
    int latestFetch = 0;
};
