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

bool Controls::fillsScreen(qreal cardHeight, qreal screenHeight, bool overMenuBar, qreal headerFoot)
{
    if (overMenuBar || headerFoot > 0)
        return cardHeight > screenHeight - cardTop(headerFoot) - cardRoom(screenHeight, overMenuBar) ||
               (!overMenuBar && cardHeight > screenHeight - 2 * Theme::touchSize);
    return cardHeight > screenHeight - 2 * Theme::touchSize;
}

qreal Controls::cardTop(qreal headerFoot)
{
    return headerFoot > 0 ? headerFoot + Theme::gap : Theme::margin;
}

qreal Controls::homeRoominess(qreal screenHeight)
{
    return std::max(screenHeight - 1440, 0.0) / 480;
}

qreal Controls::menuBarHeight(qreal screenHeight)
{
    return 150 + 24 * homeRoominess(screenHeight);
}

qreal Controls::cardRoom(qreal screenHeight, bool overMenuBar)
{
    return overMenuBar ? menuBarHeight(screenHeight) + Theme::gap : Theme::margin;
}

QVariantMap Controls::tabWidths(const QList<qreal>& captions, qreal room, qreal padding)
{
    const auto count = static_cast<qreal>(captions.size());
    qreal text = 0;
    for (const qreal caption : captions)
        text += caption;
    const qreal fixed = count * 2 * padding;
    const qreal smallest = static_cast<qreal>(Theme::textSmall) / Theme::textBody;
    const qreal scale = text <= 0 || text + fixed <= room ? 1.0 : std::clamp((room - fixed) / text, smallest, 1.0);
    const qreal left = count > 0 ? std::max(0.0, room - fixed - text * scale) / count : 0;
    // Past the small text size the tabs can only give up room alike.
    const qreal squeeze = text * scale + fixed > room && text + fixed > 0 ? room / (text * scale + fixed) : 1.0;
    QVariantList widths;
    for (const qreal caption : captions)
        widths.append((caption * scale + 2 * padding + left) * squeeze);
    return {{u"scale"_s, scale}, {u"widths"_s, widths}};
}

qreal Controls::rowCaptionScale(const QList<qreal>& captions, const QList<qreal>& rooms)
{
    qreal scale = 1;
    for (qsizetype i = 0; i < std::min(captions.size(), rooms.size()); ++i) {
        if (captions[i] > 0)
            scale = std::min(scale, rooms[i] / captions[i]);
    }
    const qreal smallest = static_cast<qreal>(Theme::textSmall) / Theme::textBody;
    return scale >= smallest ? scale : 1.0;
}

int Controls::rowCaptionSize(int textSize, qreal scale)
{
    if (scale >= 1)
        return textSize;
    return std::max(static_cast<int>(std::floor(textSize * scale)), std::min(textSize, Theme::textSmall));
}

bool Controls::IsReleaseMode()
{
    return ParamTable::Instance().IsReleaseMode;
}
