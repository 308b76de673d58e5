/*
 * Dresses the avatar at construction and again whenever either string changes; a string that
 * yields no map counts as an empty one, which leaves the defaults.
 */
#include "ui/avatar/AvatarDisplayUi.h"

#include "core/avatar/AvatarPartManager.h"

AvatarDisplayUi::AvatarDisplayUi(QObject* parent) : AvatarDisplay(parent)
{
    connect(this, &AvatarDisplayUi::stringsChanged, this, &AvatarDisplayUi::applyStrings);
    applyStrings();
}

void AvatarDisplayUi::applyStrings()
{
    SetAndApplyParts(AvatarPartManager::DeSerializeAvatarParts(parts).value_or(AvatarPartMap()),
                     AvatarPartManager::DeSerializeAvatarColors(colors).value_or(AvatarColorMap()));
}
