/*
 * Gathers the pen's settings from the user's choices and the parameter table into one value;
 * PathDrawer and KakuRewarder keep copies, so a later change does not reach them.
 */
#include "handwriting/pen/PenSettings.h"

#include "core/ParamTable.h"
#include "core/settings/SettingManager.h"
#include "engine/Text.h"

namespace {

Difficulty difficultyOf(const QString& setting)
{
    if (setting == u"DIFFICULTY_EASY")
        return DIFFICULTY_EASY;
    if (setting == u"DIFFICULTY_MEDIUM")
        return DIFFICULTY_MEDIUM;
    // An unknown setting is no error: it yields a value-initialised Difficulty.
    return setting == u"DIFFICULTY_HARD" ? DIFFICULTY_HARD : Difficulty{};
}

} // namespace

PenSettings PenSettings::Current()
{
    const SettingManager& settings = SettingManager::Instance();
    const ParamTable& params = ParamTable::Instance();
    // The display is off for every value but the exact ON text.
    return {.Level = difficultyOf(settings.GetValue(u"DIFFICULTY"_s)),
            .IsBushuDisplayEnabled = settings.GetValue(u"BUSHU_DISPLAY"_s) == u"BUSHU_DISPLAY_ON",
            .IsBushuEnergyBallEnabled = params.IsBushuEnergyBallEnabled,
            .IsAutoMode = params.IsAutoMode,
            .IsStrokeLogged = params.IsStrokePosLoggingEnabled && !params.IsMyBdMode};
}
