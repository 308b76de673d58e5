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

bool Controls::coversScreen(qreal cardHeight, qreal screenHeight, bool overMenuBar, qreal headerFoot)
{
    const bool leavesSlivers = cardHeight > screenHeight - 2 * Theme::touchSize;
    const bool outgrowsItsRoom = cardHeight > screenHeight - cardTop(headerFoot) - cardRoom(screenHeight, overMenuBar);
    return (!overMenuBar && leavesSlivers) || ((overMenuBar || headerFoot > 0) && outgrowsItsRoom);
}

QVariantMap Controls::placeCard(const QVariantMap& room)
{
    const auto number = [&room](const QString& key) { return room.value(key).toReal(); };
    const qreal screenWidth = number(u"screenWidth"_s);
    const qreal screenHeight = number(u"screenHeight"_s);
    const qreal title = number(u"titleHeight"_s);
    const qreal padding = number(u"padding"_s);
    const qreal rowsWidth = number(u"rowsWidth"_s);
    const qreal wanted = number(u"wantedHeight"_s);
    const bool overMenuBar = room.value(u"overMenuBar"_s).toBool();
    const qreal headerFoot = number(u"headerFoot"_s);
    const bool covers =
        room.value(u"alwaysCoversScreen"_s).toBool() ||
        (wanted > 0 && coversScreen(title + wanted + 2 * padding, screenHeight, overMenuBar, headerFoot));
    // Above and below the card: from the rule alone, never from the rows, so that the rows' height settles at once.
    const qreal above = covers ? 0 : Theme::margin;
    const qreal below = covers ? 0 : cardRoom(screenHeight, overMenuBar);
    const qreal highest = cardTop(headerFoot);
    const qreal height = title + number(u"rowsHeight"_s) + 2 * padding;
    const bool pastRoom = (overMenuBar || headerFoot > 0) && height > screenHeight - highest - below;
    // Rows too tall for the room above the bar of ways rise from the screen's foot as a sheet across its width, as
    // tall as they are with their padding above them and the margin of the screen's foot under them, so that no band
    // of empty paper lies below them: it covers the bar whole and rises no higher than a card's top may stand, the
    // things along the top staying whole in the shade. Its card reaches a radius past the foot, where its lower
    // corners are out of sight. Rows too tall for that room still have the card reach the screen's edges.
    const qreal sheetHeight = title + number(u"rowsHeight"_s) + padding + Theme::margin;
    const bool sheet = !covers && overMenuBar && pastRoom && sheetHeight <= screenHeight - highest;
    const bool edgeToEdge = covers || (pastRoom && !sheet);
    // In the middle of the room between the margins, or below the things along the screen's top where they reach
    // further down, so that none of them peeks above its edge.
    const qreal middle = (above - below) / 2;
    const qreal offset = edgeToEdge        ? 0
                         : sheet           ? (screenHeight - sheetHeight + Theme::radiusLarge) / 2
                         : headerFoot <= 0 ? middle
                                           : std::max(middle, highest - (screenHeight - height) / 2);
    const qreal width = edgeToEdge || sheet ? screenWidth : rowsWidth;
    // A sheet gives its rows the room a page would: a list that takes all the room it is given rather than its own
    // height outgrows the sheet and has the card reach the screen's edges, where it is cut on no sheet.
    const qreal rowsRoom = (edgeToEdge || sheet ? screenHeight : screenHeight - above - below) - 2 * padding;
    return {{u"coversScreen"_s, covers},
            {u"edgeToEdge"_s, edgeToEdge},
            {u"sheet"_s, sheet},
            {u"width"_s, width},
            {u"height"_s, edgeToEdge ? screenHeight
                          : sheet    ? sheetHeight + Theme::radiusLarge
                                     : height},
            {u"radius"_s, edgeToEdge ? 0 : Theme::radiusLarge},
            {u"centerOffset"_s, offset},
            // A card that covers the screen only to keep clear of the bar keeps its rows' width, which its height
            // came from.
            {u"rowsLeft"_s, covers ? padding : (width - rowsWidth) / 2 + padding},
            {u"rowsWidth"_s, (covers ? width : rowsWidth) - 2 * padding},
            {u"contentRoom"_s, rowsRoom - title}};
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
