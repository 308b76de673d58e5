/// The text forms of stroke comments. A list is "1,2:first two|3:the long one"; favourites are
/// "uidA|1:note;uidB|2:note". Other players' posts pass through here, so reading skips whatever
/// breaks the form and writing drops any separator found inside a text.
#pragma once

#include "core/comments/KakuCommentEntry.h"

class KakuCommentManager {
public:
    using Entries = QList<KakuCommentEntry>;
    using Sets = QList<DownloadedKakuCommentEntry>;

    static QString SerializeKakuCommentEntries(const Entries& entries);
    static Entries DeserializeKakuCommentEntries(const QString& text);
    static QString SerializeDownloadedKakuCommentEntryList(const Sets& sets);
    static Sets DeserializeDownloadedKakuCommentEntryList(const QString& text);
    /// `text` without line breaks and the four separators.
    static QString RemoveSeparators(QString text);

    static QString GetCombinedKakuCommentEntries(const Entries& entries);
    /// Replaces any set of the same author, and goes last.
    static void AddDownloadedKakuCommentEntryToList(Sets& sets, const DownloadedKakuCommentEntry& set);
    static void RemoveDownloadedKakuCommentEntryFromList(Sets& sets, const DownloadedKakuCommentEntry& set);

    static bool IsKakuTheLastInCommentEntry(int kakuNo, const KakuCommentEntry& entry);
    /// Seconds that the stroke-order guide pauses for the comment to be read.
    static float GetInterKakuWaitTime(const KakuCommentEntry& entry);

    static QList<KakuCommentCardEntry> GetKakuCommentList(const QString& kanjiLetter,
                                                          const QList<SharedKakuCommentEntry>& posts);
};
