/*
 * Times a balloon's showing and works out its size before it is drawn. Opening plays the entry
 * clip and sets a timed call that closes it again; closing marks it shut at once but leaves it
 * active until the exit clip ends. The size methods measure the text with one shared font and line
 * breaking, so width, height and narrowest room agree only while all go through the same two
 * helpers.
 */
#include "handwriting/frame/HintButtonSuggestionGuide.h"

#include "core/MenuStringManager.h"
#include "engine/look/RichText.h"
#include "engine/look/Theme.h"

#include <QFontMetricsF>

namespace {

const QString CLOSE_CALL = u"CloseIfNotClosed"_s;

/// Its text as its label measures it to balance it.
QString measuredText(const QString& markup)
{
    return RichText::KeepParagraph(RichText::ToPlainText(markup));
}

QFont textFont(bool isCompact)
{
    QFont font(Theme::uiFont);
    font.setPixelSize(isCompact ? Theme::textSmall : Theme::textBody);
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

HintButtonSuggestionGuide::HintButtonSuggestionGuide(QObject* parent, QString messageKey, Qt::Alignment tail)
    : SceneObject(parent), key(std::move(messageKey)), tail(tail)
{
    SetActive(false);
}

void HintButtonSuggestionGuide::Init()
{
    IsAlreadyShown = false;
    CancelInvoke(CLOSE_CALL);
    Set(isOpen, false);
    clip.Pose(u"Disappear"_s, 0);
    SetActive(false);
}

void HintButtonSuggestionGuide::Open()
{
    IsAlreadyShown = true;
    Set(isOpen, true);
    SetActive(true);
    clip.PlayIn(u"Appear"_s, Theme::normalSeconds);
    // Drops a close still pending from an earlier opening, which would otherwise cut this showing
    // short.
    CancelInvoke(CLOSE_CALL);
    Invoke(CLOSE_CALL, GuideDisplayTime, [this] { CloseIfNotClosed(); });
}

void HintButtonSuggestionGuide::CloseIfNotClosed()
{
    // A second call while the exit clip runs does nothing, so the clip does not start over.
    if (isOpen)
        Close();
}

void HintButtonSuggestionGuide::Close()
{
    CancelInvoke(CLOSE_CALL);
    Set(isOpen, false);
    clip.PlayOut(u"Disappear"_s, Theme::normalSeconds, [this] { SetActive(false); });
}

qreal HintButtonSuggestionGuide::Side() const
{
    return isCompact ? Theme::gap / 2.0 : Theme::gap;
}

qreal HintButtonSuggestionGuide::TextWidth(const QString& markup, qreal room) const
{
    const QString text = measuredText(markup);
    const QFont font = textFont(isCompact);
    // A room of 900 counts as 640; text whose widest line measures 300.2 then gets 302: rounded up
    // to 301, plus the spare pixel.
    room = std::min(room, MAX_TEXT_WIDTH);
    qreal natural = 0;
    for (const QString& line : text.split(u'\n'))
        natural = std::max(natural, QFontMetricsF(font).horizontalAdvance(line));
    // A pixel to spare, so that a line at its own width keeps all its letters.
    natural = std::ceil(natural) + 1;
    if (natural <= room)
        return natural;
    return std::min(room, RichText::Balance(text, font, std::max(1.0, room)).value(u"width"_s).toReal());
}

qreal HintButtonSuggestionGuide::TextHeight(const QString& markup, qreal textWidth) const
{
    const QFont font = textFont(isCompact);
    const QVariantList lines =
        RichText::Balance(measuredText(markup), font, std::max(1.0, textWidth)).value(u"widths"_s).toList();
    // Empty text still takes the height of one line.
    return std::max(qsizetype(1), lines.size()) * QFontMetricsF(font).height();
}

QSizeF HintButtonSuggestionGuide::SizeIn(qreal room) const
{
    // A tail on a side takes of the width what one at the top or the bottom takes of the height.
    const qreal aside = IsTailAside() ? Theme::balloonTail : 0;
    const qreal width = TextWidth(UiText(key), room - 2 * Side() - aside);
    // With the tail on a side, `aside` cancels `balloonTail` here, as the width already holds it;
    // otherwise `aside` is 0 and the height takes the tail.
    return {width + 2 * Side() + aside,
            TextHeight(UiText(key), width) + Theme::gap / 2.0 + Theme::balloonTail - aside + BOB_HEIGHT};
}

qreal HintButtonSuggestionGuide::NarrowestWhole() const
{
    // Adds back what `SizeIn` takes off the room, plus the spare pixel of `TextWidth`.
    return std::ceil(RichText::WidestRun(measuredText(UiText(key)), textFont(isCompact))) + 1 + 2 * Side() +
           (IsTailAside() ? Theme::balloonTail : 0);
}
