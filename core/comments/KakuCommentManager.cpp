/*
 * Turns stroke comments into nested delimited text and back, and edits lists of favourites in
 * memory. The favourites form wraps the plain list form, so both share one reader and one writer
 * for the entries. Writing strips separators from the texts, which lets reading split on them
 * without any escaping.
 */
#include "core/comments/KakuCommentManager.h"

#include "engine/Text.h"

#include <optional>

namespace {

std::optional<KakuCommentEntry> readEntry(const QString& item)
{
    // Just the first two pieces count, so "1,2:a:b" reads as the comment "a" on kakus 1 and 2.
    const QStringList pieces = item.split(u':');
    if (pieces.size() < 2)
        return std::nullopt;
    KakuCommentEntry entry{.Comment = pieces[1]};
    for (const QString& number : pieces[0].split(u',')) {
        const int kakuNo = number.toInt();
        // toInt gives 0 for text that is no number, so "1,x:note" and ":note" are dropped whole.
        // An entry that gets past this loop has at least one kaku, which first() below needs.
        if (kakuNo < 1)
            return std::nullopt;
        entry.KakuNoGroup << kakuNo;
    }
    entry.Id = entry.KakuNoGroup.first();
    return entry;
}

} // namespace

QString KakuCommentManager::SerializeKakuCommentEntries(const Entries& entries)
{
    QStringList items;
    for (const KakuCommentEntry& entry : entries) {
        QStringList numbers;
        for (const int kakuNo : entry.KakuNoGroup)
            numbers << QString::number(kakuNo);
        items << numbers.join(u',') + u':' + RemoveSeparators(entry.Comment);
    }
    return items.join(u'|');
}

KakuCommentManager::Entries KakuCommentManager::DeserializeKakuCommentEntries(const QString& text)
{
    Entries entries;
    // Empty text splits into one empty item, which readEntry refuses, so the result is an empty
    // list.
    for (const QString& item : text.split(u'|')) {
        if (const auto entry = readEntry(item))
            entries << *entry;
    }
    return entries;
}

QString KakuCommentManager::SerializeDownloadedKakuCommentEntryList(const Sets& sets)
{
    QStringList items;
    for (const DownloadedKakuCommentEntry& set : sets)
        items << RemoveSeparators(set.Uid) + u'|' + SerializeKakuCommentEntries(set.KakuCommentEntries);
    return items.join(u';');
}

KakuCommentManager::Sets KakuCommentManager::DeserializeDownloadedKakuCommentEntryList(const QString& text)
{
    Sets sets;
    for (const QString& item : text.split(u';')) {
        // Only the first bar ends the uid; later ones separate comments. "uidA|1:a|2:b" gives
        // "uidA" and the list "1:a|2:b". An item with no bar, or with nothing before it, is
        // skipped.
        if (const qsizetype bar = item.indexOf(u'|'); bar > 0)
            sets << DownloadedKakuCommentEntry{item.left(bar), DeserializeKakuCommentEntries(item.mid(bar + 1))};
    }
    return sets;
}

QString KakuCommentManager::RemoveSeparators(QString text)
{
    return text.removeIf([](QChar letter) { return QStringView(u"\r\n;|:,").contains(letter); });
}

QString KakuCommentManager::GetCombinedKakuCommentEntries(const Entries& entries)
{
    QString combined;
    for (const KakuCommentEntry& entry : entries)
        combined += entry.Comment;
    return combined;
}

void KakuCommentManager::AddDownloadedKakuCommentEntryToList(Sets& sets, const DownloadedKakuCommentEntry& set)
{
    RemoveDownloadedKakuCommentEntryFromList(sets, set);
    sets << set;
}

void KakuCommentManager::RemoveDownloadedKakuCommentEntryFromList(Sets& sets, const DownloadedKakuCommentEntry& set)
{
    // Sets match by author alone, whatever comments they hold. The uid is copied because removal
    // moves elements, and `set` may refer to one of them.
    sets.removeIf([uid = set.Uid](const DownloadedKakuCommentEntry& other) { return other.Uid == uid; });
}

bool KakuCommentManager::IsKakuTheLastInCommentEntry(int kakuNo, const KakuCommentEntry& entry)
{
    // Goes by position in the list, not by size: for the group 3,1 the last kaku is 1.
    return entry.KakuNoGroup.endsWith(kakuNo);
}

float KakuCommentManager::GetInterKakuWaitTime(const KakuCommentEntry& entry)
{
    constexpr float BASE_SECONDS = 0.5f;
    constexpr float SECONDS_A_LETTER = 0.06f;
    // Ten letters give 0.5 + 10 * 0.06 = 1.1 seconds; an empty comment still gives the base half
    // second.
    return BASE_SECONDS + SECONDS_A_LETTER * static_cast<float>(entry.Comment.size());
}

QList<KakuCommentCardEntry> KakuCommentManager::GetKakuCommentList(const QString& kanjiLetter,
                                                                   const QList<SharedKakuCommentEntry>& posts)
{
    QList<KakuCommentCardEntry> cards;
    // Just the poster part of the post goes into the card, with the votes of this player; the vote
    // totals are left behind.
    for (const SharedKakuCommentEntry& post : posts)
        cards << KakuCommentCardEntry{post, kanjiLetter, post.SerializedComment};
    return cards;
}
