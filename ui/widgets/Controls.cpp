#include "ui/widgets/Controls.h"

#include "core/ParamTable.h"
#include "core/media/SoundEffectManager.h"
#include "engine/view/Stage.h"

void Controls::playSound(const QString& name)
{
    if (!name.isEmpty())
        SoundEffectManager::Instance().PlaySoundEffect(SoundEffectManager::FromName(name));
}

void Controls::commitTyping()
{
    Stage::Instance().CommitTyping();
}

bool Controls::IsReleaseMode()
{
    return ParamTable::Instance().IsReleaseMode;
}
