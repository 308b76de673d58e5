/*
 * Keeps no state of its own: IsOn() asks the setting manager each time, and the string manager's
 * change signal is passed on as changed() so bindings read it again.
 */
#include "ui/widgets/SoundButton.h"

#include "core/MenuStringManager.h"
#include "core/ParamTable.h"
#include "core/media/SoundEffectManager.h"
#include "core/settings/SettingManager.h"

SoundButton::SoundButton(QObject* parent) : QObject(parent)
{
    connect(&MenuStringManager::Instance(), &MenuStringManager::settingStringsChanged, this, &SoundButton::changed);
}

bool SoundButton::IsOn()
{
    return SettingManager::Instance().IsSoundOn();
}

void SoundButton::Toggle()
{
    // The setting is written before the sound is requested.
    SettingManager::Instance().SetValue(ParamTable::SoundSettingKey, IsOn() ? u"OFF"_s : u"ON"_s);
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Switched);
}
