/*
 * Turns a leaderboard entry into the finished values of a row, where the record type picks the
 * number, its background and whether there is a rank icon.
 */
#include "ui/leaderboard/LeaderBoardEntryDisplay.h"

#include "core/media/SpriteManager.h"
#include "engine/Text.h"

LeaderBoardEntryDisplay LeaderBoardEntryDisplay::Setup(std::optional<int> rankNo, const LeaderBoardEntry& entry,
                                                       LeaderBoardRecordType recordType)
{
    const bool isBattle = recordType == LeaderBoardRecordType::BattleRecord;
    // Rank 2 gives the text "2" and asks for trophy 2. Without a rank the text is "...", the
    // trophy is asked for with 0, and the row is marked as standing below the spacer.
    return {.RankNoText = rankNo ? QString::number(*rankNo) : u"..."_s,
            .PlayerName = entry.PlayerName,
            .Value = isBattle ? entry.Rate : entry.NumWroteKanji,
            .ValueBackground = SpriteManager::GetColorWoodBtnSprite(isBattle ? ColorType::Blue : ColorType::Green),
            .RankIcon = isBattle ? SpriteManager::GetRankIconSprite(entry.Rank) : QUrl(),
            .TrophyIcon = SpriteManager::GetTrophySprite(rankNo.value_or(0)),
            .AvatarParts = entry.AvatarParts,
            .AvatarColors = entry.AvatarColors,
            .IsMyself = entry.IsMyself,
            .IsBelowSpacer = !rankNo};
}
