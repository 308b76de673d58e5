/// Keeps the player's own stroke comments and their favourites, by kanji.
#pragma once

#include "core/comments/KakuCommentEntry.h"
#include "core/settings/PlayerOptions.h"

class KakuCommentStore : public virtual PlayerOptions {
public:
    QList<KakuCommentEntry> GetMyKakuCommentEntries(const QString& kanji) const;
    void SetKakuCommentEntries(const QString& kanji, const QList<KakuCommentEntry>& entries);

    QList<DownloadedKakuCommentEntry> GetDownloadedKakuCommentEntries(const QString& kanji) const;
    void SetDownloadedKakuCommentEntryList(const QString& kanji, const QList<DownloadedKakuCommentEntry>& sets);
    void AddDownloadedKakuCommentEntryToList(const QString& kanji, const DownloadedKakuCommentEntry& set);
    void RemoveDownloadedKakuCommentEntryFromList(const QString& kanji, const DownloadedKakuCommentEntry& set);

    /// The player's own, a favourite picked at random, or none, as "COMMENT_DISPLAY" says.
    QList<KakuCommentEntry> GetKakuCommentEntriesToShow(const QString& kanji) const;
};
