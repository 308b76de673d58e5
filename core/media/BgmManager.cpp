/*
 * Remembers the current piece and passes it to the audio engine, while the volume is worked out
 * again whenever a setting changes or the player data is replaced.
 */
#include "core/media/BgmManager.h"

#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"
#include "engine/Audio.h"

namespace {

// By member value.
const QStringList NAMES{u"None"_s, u"Menu"_s, u"GamePlaying"_s, u"GameEnding"_s};

bool isSwitchedOn()
{
    return SettingManager::Instance().IsSoundOn() && SettingManager::Instance().IsBgmOn();
}

} // namespace

BgmManager::BgmManager()
{
    applyVolume();
    connect(&SettingManager::Instance(), &PlayerStore::settingChanged, this, &BgmManager::applyVolume);
    connect(&MenuStringManager::Instance(), &MenuStringManager::playerDataReplaced, this, &BgmManager::applyVolume);
}

void BgmManager::PlayBgm(Bgm bgm)
{
    // A piece asked for while the music is off is not remembered, so switching it on later does
    // not start that piece.
    if (!isSwitchedOn() || bgm == Bgm::None || bgm == currentBgm)
        return;
    currentBgm = bgm;
    Audio::Instance().PlayMusic(u"Music/%1.ogg"_s.arg(NAMES.value(static_cast<int>(bgm))));
}

void BgmManager::StopBgm()
{
    // Forgetting the piece lets the same one be started again.
    currentBgm = Bgm::None;
    Audio::Instance().StopMusic();
}

void BgmManager::applyVolume() const
{
    const QString volume = SettingManager::Instance().GetValue(u"VOLUME"_s);
    // Any other stored value means the middle volume.
    const float whenOn = volume == u"LARGE" ? 0.2f : volume == u"SMALL" ? 0.03f : 0.1f;
    Audio::Instance().SetMusicVolume(isSwitchedOn() ? whenOn : 0);
}
