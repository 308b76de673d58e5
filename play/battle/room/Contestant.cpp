/*
 * Gathers the local player's name, record in the course, active tools and avatar from the three
 * managers into one snapshot.
 */
#include "play/battle/room/Contestant.h"

#include "core/avatar/AvatarPartManager.h"
#include "core/settings/SettingManager.h"

Contestant Contestant::Me(const CourseParam& course)
{
    const SettingManager& settings = SettingManager::Instance();
    const ToolManager& tools = ToolManager::Instance();
    const AvatarPartManager& avatar = AvatarPartManager::Instance();
    // The values follow the order in which the fields are declared, so the two must change
    // together.
    return {settings.GetActivePlayerName(),
            settings.GetBattleRecord(course),
            tools.GetActiveToolType(ToolCategory::Pen).Type,
            tools.GetActiveToolType(ToolCategory::Paper).Type,
            avatar.GetActiveAvatarPartTypes(),
            avatar.GetActiveAvatarPartColors()};
}
