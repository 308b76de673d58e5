/*
 * Looks up the comment that ends at a given kaku and hands it on with the place above its kakus;
 * the same lookup decides how long to pause there.
 */
#include "handwriting/ink/KakuComments.h"

#include "core/comments/KakuCommentManager.h"
#include "engine/Handler.h"

#include <ranges>

bool KakuComments::ShowIfAny(int kakuNo, const LetterPathChecker& letter) const
{
    const KakuCommentEntry* entry = endingAt(kakuNo);
    if (!entry)
        return false;
    const KakuGroup kakus(entry->KakuNoGroup.begin(), entry->KakuNoGroup.end());
    const std::optional<Vec2> top = letter.GetKakuGroupTopPos(kakus);
    // Kakus without a top position in this letter open nothing, and the caller gets false.
    if (top)
        RunHandler(OnShow, entry->Comment, kakus, *top);
    return top.has_value();
}

float KakuComments::GetWritingSpeed() const
{
    return Entries.isEmpty() ? 1 : 1.5f;
}

float KakuComments::GetPauseAfter(int kakuNo) const
{
    constexpr float PLAIN_PAUSE = 0.15f;
    const KakuCommentEntry* entry = endingAt(kakuNo);
    return entry ? KakuCommentManager::GetInterKakuWaitTime(*entry) : PLAIN_PAUSE;
}

const KakuCommentEntry* KakuComments::endingAt(int kakuNo) const
{
    // Searches from the back, so of two entries that end at the same kaku the later one wins.
    for (const KakuCommentEntry& entry : Entries | std::views::reverse) {
        if (KakuCommentManager::IsKakuTheLastInCommentEntry(kakuNo, entry))
            return &entry;
    }
    return nullptr;
}
