/*
 * Turns a contestant into the values that the views bind to. Setup stores the contestant and
 * dresses the avatar, then one `changed` makes the views read every text and the icon again.
 */
#include "play/battle/displays/ContestantBadge.h"

#include "core/media/SpriteManager.h"
#include "engine/look/Theme.h"

void ContestantBadge::Setup(const Contestant& shown)
{
    contestant = shown;
    Avatar->Setup();
    Avatar->SetAndApplyParts(shown.AvatarParts, shown.AvatarColors);
    emit changed();
}

QColor ContestantBadge::ColorOf(Side side)
{
    return side == MY_SIDE ? Theme::blue : Theme::vermilion;
}

QString ContestantBadge::streak() const
{
    // A single win is no streak: a count of 1 gives an empty text, 2 the first one shown.
    return contestant.Record.ContinuousWinCount >= 2 ? contestant.Record.GetContinuousWinString() : QString();
}

QString ContestantBadge::rate() const
{
    return ParamTable::Instance().IsBattleLeaderBoardEnabled ? QString::number(contestant.Record.Rate) : QString();
}

QUrl ContestantBadge::rankIcon() const
{
    // The rank D has no icon.
    const Rank rank = contestant.Record.GetRank();
    return rank == Rank::D ? QUrl() : SpriteManager::GetRankIconSprite(rank);
}
