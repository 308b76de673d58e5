#include "ui/sentence/TranslationFrame.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace {

/// Its text wraps to no wider than this, in the plate's units.
constexpr qreal MAX_TEXT_WIDTH = 720;
/// And into no more lines than this; the last ends in an ellipsis.
constexpr int MAX_LINES = 3;

QFont textFont()
{
    QFont font(Theme::uiFont);
    font.setPixelSize(Theme::textSmall);
    return font;
}

} // namespace

qreal TranslationFrame::TextWidth() const
{
    // A pixel to spare, so that a line at its own width keeps all its letters.
    return std::min(std::ceil(QFontMetricsF(textFont()).horizontalAdvance(text)) + 1, MAX_TEXT_WIDTH);
}

qreal TranslationFrame::Height() const
{
    const QFont font = textFont();
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid() && lines < MAX_LINES; line = layout.createLine()) {
        line.setLineWidth(TextWidth());
        ++lines;
    }
    layout.endLayout();
    return std::max(1, lines) * QFontMetricsF(font).height() + Theme::gap;
}
