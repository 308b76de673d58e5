#include "ui/widgets/Controls.h"

#include "core/ParamTable.h"
#include "core/media/SoundEffectManager.h"
#include "engine/look/Theme.h"
#include "engine/view/Stage.h"

#include <algorithm>
#include <cmath>

void Controls::playSound(const QString& name)
{
    if (!name.isEmpty())
        SoundEffectManager::Instance().PlaySoundEffect(SoundEffectManager::FromName(name));
}

void Controls::commitTyping()
{
    Stage::Instance().CommitTyping();
}

qreal Controls::wholeRows(qreal room, qreal pitch, qreal spacing)
{
    if (pitch <= 0)
        return room;
    const qreal rows = std::max(1.0, std::floor((room + spacing) / pitch));
    return rows * pitch - spacing;
}

qreal Controls::restingOffset(qreal offset, qreal pitch, qreal end)
{
    if (pitch <= 0 || end <= 0)
        return std::max(0.0, std::min(offset, end));
    const qreal last = std::ceil(end / pitch - 1e-6) * pitch;
    return std::clamp(std::round(offset / pitch) * pitch, 0.0, last);
}

qreal Controls::restingRowStart(qreal top, qreal start, qreal next, bool onward)
{
    if (top - start < 0.5)
        return start;
    return onward || next - top < top - start ? next : start;
}

bool Controls::fillsScreen(qreal cardHeight, qreal screenHeight)
{
    return cardHeight > screenHeight - 2 * Theme::touchSize;
}

bool Controls::IsReleaseMode()
{
    return ParamTable::Instance().IsReleaseMode;
}
