/*
 * Stores two texts per kanji through `account`, one for the player's own comments and one for the
 * favourites, and leaves both text forms to KakuCommentManager. A change to one favourite reads
 * the whole list, edits it and writes it all back. Nothing is cached here, so each getter parses
 * the text afresh.
 */
#include "core/comments/KakuCommentStore.h"

#include "core/comments/KakuCommentManager.h"
#include "engine/Random.h"

namespace {

// These prefixes are part of the stored keys: with another prefix, comments that are already saved
// would no longer be found.
const QString OWN_PREFIX = u"P_1_KAKU_CMT_"_s;
const QString FAVORITES_PREFIX = u"P_1_DL_KAKU_CMT_"_s;

} // namespace

QList<KakuCommentEntry> KakuCommentStore::GetMyKakuCommentEntries(const QString& kanji) const
{
    return KakuCommentManager::DeserializeKakuCommentEntries(account.GetString(OWN_PREFIX + kanji));
}

void KakuCommentStore::SetKakuCommentEntries(const QString& kanji, const QList<KakuCommentEntry>& entries)
{
    // The text form drops separators, so a comment "a, b" comes back as "a b".
    account.SetString(OWN_PREFIX + kanji, KakuCommentManager::SerializeKakuCommentEntries(entries));
}

QList<DownloadedKakuCommentEntry> KakuCommentStore::GetDownloadedKakuCommentEntries(const QString& kanji) const
{
    return KakuCommentManager::DeserializeDownloadedKakuCommentEntryList(account.GetString(FAVORITES_PREFIX + kanji));
}

void KakuCommentStore::SetDownloadedKakuCommentEntryList(const QString& kanji,
                                                         const QList<DownloadedKakuCommentEntry>& sets)
{
    account.SetString(FAVORITES_PREFIX + kanji, KakuCommentManager::SerializeDownloadedKakuCommentEntryList(sets));
}

void KakuCommentStore::AddDownloadedKakuCommentEntryToList(const QString& kanji, const DownloadedKakuCommentEntry& set)
{
    auto sets = GetDownloadedKakuCommentEntries(kanji);
    KakuCommentManager::AddDownloadedKakuCommentEntryToList(sets, set);
    SetDownloadedKakuCommentEntryList(kanji, sets);
}

void KakuCommentStore::RemoveDownloadedKakuCommentEntryFromList(const QString& kanji,
                                                                const DownloadedKakuCommentEntry& set)
{
    // Only the uid of `set` matters here. When no favourite has it, the same list is written back.
    auto sets = GetDownloadedKakuCommentEntries(kanji);
    KakuCommentManager::RemoveDownloadedKakuCommentEntryFromList(sets, set);
    SetDownloadedKakuCommentEntryList(kanji, sets);
}

QList<KakuCommentEntry> KakuCommentStore::GetKakuCommentEntriesToShow(const QString& kanji) const
{
    const QString mode = GetValue(u"COMMENT_DISPLAY"_s);
    if (mode == u"COMMENT_DISPLAY_MINE")
        return GetMyKakuCommentEntries(kanji);
    if (mode == u"COMMENT_DISPLAY_FAVORITE") {
        // With no favourites there is nothing to pick from, and the empty result below applies.
        // Each call picks anew, so a caller that needs the same comments twice must keep the
        // result.
        if (const auto sets = GetDownloadedKakuCommentEntries(kanji); !sets.isEmpty())
            return Random::Instance().Pick(sets).KakuCommentEntries;
    }
    return {};
}
