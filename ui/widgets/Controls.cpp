#include "ui/widgets/Controls.h"

#include "core/ParamTable.h"
#include "core/media/SoundEffectManager.h"
#include "engine/storage/Resources.h"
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

QString Controls::loadText(const QString& resourcePath)
{
    return QString::fromUtf8(Resources::Load(resourcePath).value_or(QByteArray()));
}

bool Controls::IsReleaseMode()
{
    return ParamTable::Instance().IsReleaseMode;
}

bool Controls::IsButtonEmphasizerEnabled()
{
    return ParamTable::Instance().IsButtonEmphasizerEnabled;
}
