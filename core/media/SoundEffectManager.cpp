/*
 * Turns an effect into a file name through a list ordered like the enum, then plays that file at
 * the volume the player has set. The same list turns names from QML back into effects.
 */
#include "core/media/SoundEffectManager.h"

#include "core/settings/SettingManager.h"
#include "engine/Audio.h"
#include "engine/Log.h"

namespace {

// By member value.
const QStringList NAMES = u"None Selected Switched Swoosh Missed Twinkle Correct CorrectShort CorrectOpponent "
                          "CorrectShortOpponent Click1 Click2 Click3 ClickSmall ClickBig Draw1 Draw2 Drum "
                          "DrumEnding Achieve1 Achieve2 Lost Attach"_s.split(u' ');

float effectVolume()
{
    const QString volume = SettingManager::Instance().GetValue(u"VOLUME"_s);
    // A value other than the two named gives the middle volume.
    return volume == u"LARGE" ? 1.0f : volume == u"SMALL" ? 0.15f : 0.4f;
}

} // namespace

void SoundEffectManager::PlaySoundEffect(SoundEffect effect) const
{
    if (effect == SoundEffect::None || !SettingManager::Instance().IsSoundOn())
        return;
    const QString name = ToName(effect);
    // A number beyond the list has no name, so it is logged and nothing plays.
    if (name.isEmpty())
        return Log::Error(u"Sound not found for %1"_s.arg(static_cast<int>(effect)));
    // Set before each sound, so a changed setting is heard from the next one on.
    Audio::Instance().SetEffectVolume(effectVolume());
    Audio::Instance().PlayEffect(u"Sounds/%1.wav"_s.arg(name));
}

SoundEffect SoundEffectManager::FromName(const QString& name)
{
    // The position in the list is the enum value, so both must keep the same order.
    const qsizetype index = NAMES.indexOf(name);
    if (index < 0 && !name.isEmpty())
        Log::Error(u"Sound not found for "_s + name);
    return index < 0 ? SoundEffect::None : static_cast<SoundEffect>(index);
}

QString SoundEffectManager::ToName(SoundEffect effect)
{
    return NAMES.value(static_cast<int>(effect));
}
