/// How one side of a battle presents itself, be it the player, another person or the computer.
#pragma once

#include "core/avatar/AvatarPartTypeEntry.h"
#include "core/progress/BattleRecord.h"
#include "core/records/CourseParam.h"
#include "core/tools/ToolManager.h"

struct Contestant {
    /// The player of this device, with their record in `course`.
    static Contestant Me(const CourseParam& course);

    QString NickName = ParamTable::NO_NAME;
    BattleRecord Record;
    QString PenType = ToolManager::DEFAULT_PEN_TYPE_NAME;
    QString PaperType = ToolManager::DEFAULT_PAPER_TYPE_NAME;
    /// A category that these lack is shown with its default.
    AvatarPartMap AvatarParts{};
    AvatarColorMap AvatarColors{};
};

/// Indexes whatever a battle has two of.
enum Side { MY_SIDE, OPPONENTS_SIDE };

constexpr Side OtherSide(Side side)
{
    return side == MY_SIDE ? OPPONENTS_SIDE : MY_SIDE;
}
