/// The services of this room, created in this order and destroyed in reverse. They need the engine's.
#pragma once

#include "core/MenuStringManager.h"
#include "core/ParamTable.h"
#include "core/avatar/AvatarPartManager.h"
#include "core/kanji/KanjiServices.h"
#include "core/media/BgmManager.h"
#include "core/media/SoundEffectManager.h"
#include "core/media/SpriteManager.h"
#include "core/media/TotalCoinDisplayManager.h"
#include "core/mycourse/MyCourseParamManager.h"
#include "core/settings/SettingManager.h"
#include "core/tools/ToolManager.h"

// While it is being built, a service can rely only on those declared above it, so a new member
// belongs below everything its constructor uses.
struct CoreServices {
    explicit CoreServices(Configuration configuration = Configuration::Load());

    ParamTable params;
    KanjiServices kanji;
    // Its playerDataReplaced signal reloads avatarParts only once the constructor's body has
    // connected the two, after all members exist.
    MenuStringManager strings;
    SettingManager settings;
    SoundEffectManager sounds;
    BgmManager music;
    SpriteManager sprites;
    TotalCoinDisplayManager coinDisplays;
    ToolManager tools;
    AvatarPartManager avatarParts;
    MyCourseParamManager myCourses;
};
