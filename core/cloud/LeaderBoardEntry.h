/// One row of a leaderboard.
#pragma once

#include "core/Enums.h"

#include <QString>

struct LeaderBoardEntry {
    QString PlayerName; ///< Another player's text: show it plain.
    int Rate = 0;
    int NumWroteKanji = 0;
    ::Rank Rank = ::Rank::S;
    QString AvatarParts;
    QString AvatarColors;
    bool IsMyself = false;
};
