#include "tests/screens/ScreenTour.h"

#include "engine/look/RichText.h"
#include "engine/look/Theme.h"
#include "engine/view/Camera.h"
#include "engine/view/Items.h"
#include "engine/view/Stage.h"
#include "handwriting/frame/LetterDisplay.h"
#include "ui/sentence/LayoutLetterWithYomigana.h"
#include "ui/tutorial/TutorialDisplay.h"
#include "ui/widgets/Controls.h"

#include <QJSValue>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <cmath>
#include <functional>
#include <limits>
#include <ranges>

namespace {

const QHash<QString, QSize> DEVICES{{u"phone"_s, {540, 960}}, {u"tall"_s, {540, 1200}}, {u"tablet"_s, {768, 1024}}};

bool isSeen(const QQuickItem& item)
{
    for (const QQuickItem* each = &item; each != nullptr; each = each->parentItem()) {
        if (each->opacity() < 0.01)
            return false;
    }
    return item.isVisible() && item.width() > 0 && item.height() > 0;
}

QRectF onScreen(const QQuickItem& item)
{
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

/// The smallest size that a reading may be drawn at: small text, unless the letter under it is too small to carry a
/// reading that large, or that long. A reading that its neighbours crowd below that should rather have had a line
/// of its own, or more of their room.
int smallestReading(const QQuickItem& reading)
{
    const QQuickItem* row = reading.parentItem();
    const QQuickItem* cell = row ? row->parentItem() : nullptr;
    if (!cell)
        return Theme::textSmall;
    const auto letters = std::ranges::count(row->childItems(), u"yomigana"_s, &QObject::objectName);
    const auto width = static_cast<float>(cell->width());
    const float carried = LayoutLetterWithYomigana::READING_GLYPH_SHARE *
                          LayoutLetterWithYomigana::ReadingLetterSize(
                              width, LayoutLetterWithYomigana::RELATIVE_YOMIGANA_WIDTH_DEFAULT * width, letters);
    return std::min(Theme::textSmall, static_cast<int>(carried));
}

/// The size in pixels that a text is drawn at, fitted or not.
int shownSize(const QQuickItem& text)
{
    return text.property("fontInfo").value<QJSValue>().property(u"pixelSize"_s).toInt();
}

/// The texts on screen that are drawn below the small text size, as they are drawn, fitted or not. Icons are glyphs,
/// not text; a puzzle's arrow, which tells how its word reads, is as long as small text at least.
QStringList smallTexts()
{
    QStringList found;
    const qreal unit = onScreen(*Stage::Instance().Root()).width() / Camera::PANEL_WIDTH;
    for (const QQuickItem* item : Items::Tree(*Stage::Instance().Root())) {
        if (item->objectName() == u"puzzleArrow" && isSeen(*item) &&
            std::max(onScreen(*item).width(), onScreen(*item).height()) < Theme::textSmall * unit - 0.5)
            found << u"a puzzle's arrow (%1)"_s.arg(onScreen(*item).width() / unit);
        if (!item->inherits("QQuickText") || !isSeen(*item))
            continue;
        const QString text = item->property("text").toString();
        if (text.trimmed().isEmpty() || item->property("font").value<QFont>().family() == Theme::iconFont)
            continue;
        const int size = shownSize(*item);
        if (size < (item->objectName() == u"yomigana" ? smallestReading(*item) : Theme::textSmall))
            found << u"%1 (%2)"_s.arg(text.left(40)).arg(size);
    }
    return found;
}

bool isBalloonShape(const QQuickItem& item)
{
    return QString::fromLatin1(item.metaObject()->className()).startsWith(u"Balloon");
}

/// A balloon's body on the screen, without its tail, a pixel inside its edges.
QRectF bodyOf(const QQuickItem& balloon)
{
    QRectF body = onScreen(balloon).adjusted(1, 1, -1, -1);
    const qreal tail = balloon.property("tailLength").toReal() * onScreen(balloon).height() / balloon.height();
    if (balloon.property("tailLeft").toBool())
        body.setLeft(body.left() + tail);
    else if (balloon.property("tailRight").toBool())
        body.setRight(body.right() - tail);
    else if (balloon.property("tailUp").toBool())
        body.setTop(body.top() + tail);
    else
        body.setBottom(body.bottom() - tail);
    return body;
}

bool isIcon(const QQuickItem& text)
{
    return text.property("font").value<QFont>().family() == Theme::iconFont;
}

/// The text as it shows, without the tags of a styled one.
QString shownText(const QQuickItem& text)
{
    QString shown = text.property("text").toString();
    if (text.property("textFormat").toInt() != 4) // Text.StyledText
        return shown;
    static const QRegularExpression TAG(u"<[^>]*>"_s);
    return shown.replace(u"<br>"_s, u"\n"_s)
        .remove(TAG)
        .replace(u"&nbsp;"_s, QChar(QChar::Nbsp))
        .replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s)
        .replace(u"&quot;"_s, u"\""_s)
        .replace(u"&amp;"_s, u"&"_s);
}

/// Whether a text is seen, is no icon, and wraps into two lines or more.
bool isSeenOnLines(const QQuickItem& item)
{
    return item.inherits("QQuickText") && isSeen(item) && !isIcon(item) &&
           item.property("wrapMode").toInt() != QTextOption::NoWrap && item.property("lineCount").toInt() >= 2;
}

/// A text's font at the size it is drawn.
QFont shownFont(const QQuickItem& text)
{
    QFont font = text.property("font").value<QFont>();
    font.setPixelSize(shownSize(text));
    return font;
}

/// The lines that a balanced label chose, as `RichText::Balance` gives them; empty for another text.
QVariantMap balanceOf(const QQuickItem& text)
{
    const QVariant held = text.property("balance");
    return held.canConvert<QJSValue>() ? held.value<QJSValue>().toVariant().toMap() : held.toMap();
}

/// The width that a text's lines are laid out in, inside its padding.
qreal lineRoom(const QQuickItem& text)
{
    return text.width() - text.property("leftPadding").toReal() - text.property("rightPadding").toReal();
}

/// The wrapped texts under `holder` with a word broken across two lines: laid out at the widths their lines are
/// given, but broken only where a line may break, some line would not fit.
QStringList brokenWords(QQuickItem& holder)
{
    QStringList found;
    for (const QQuickItem* item : Items::Tree(holder)) {
        if (!isSeenOnLines(*item))
            continue;
        const QString text = shownText(*item);
        const QVariantList widths = balanceOf(*item).value(u"widths"_s).toList();
        const qreal room = lineRoom(*item);
        QTextLayout layout(QString(text).replace(u'\n', QChar::LineSeparator), shownFont(*item));
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        int number = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++number) {
            const qreal width = number < widths.size() ? widths[number].toReal() : room;
            line.setLineWidth(width);
            if (line.naturalTextWidth() > width + 0.01) {
                found << u"a word broken in two in %1"_s.arg(text.simplified().left(40));
                break;
            }
        }
        layout.endLayout();
    }
    return found;
}

/// The texts under `holder` of two lines or more that leave one run, a word or a phrase kept whole, alone and short on
/// a line, where even lines would have had it share one.
QStringList loneRuns(QQuickItem& holder)
{
    QStringList found;
    for (const QQuickItem* item : Items::Tree(holder)) {
        if (!isSeenOnLines(*item))
            continue;
        if (RichText::LoneRuns(shownText(*item), shownFont(*item), lineRoom(*item)) > 0)
            found << u"a run alone on a line in %1"_s.arg(shownText(*item).simplified().left(40));
    }
    return found;
}

/// Lays out a balanced label's text in the lines its balance chose, a line past them at the label's room, as it shows.
void layOutAsShown(QTextLayout& layout, const QQuickItem& item)
{
    const QVariantList widths = balanceOf(item).value(u"widths"_s).toList();
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int number = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++number)
        line.setLineWidth(number < widths.size() ? widths[number].toReal() : lineRoom(item));
    layout.endLayout();
}

/// The balanced texts in open dialogs, their messages and the columns of prose of a page or the credits, with a line
/// that ends on the first words of a sentence begun on it while more than half of that sentence follows on the next
/// ("…(MPL-2.0). The JLPT / levels…", "Anyone with its link can / get it, …").
QStringList hangingSentences()
{
    static const QRegularExpression STOP(u"[。！？]|[.!?] "_s);
    QStringList found;
    for (const QQuickItem* dialog : Items::Tree(*Stage::Instance().Root())) {
        if (!Items::DerivesFrom(*dialog, "DialogShell") || !isSeen(*dialog))
            continue;
        for (const QQuickItem* item : Items::Tree(const_cast<QQuickItem&>(*dialog))) {
            if (!isSeenOnLines(*item) || !item->property("balanced").toBool())
                continue;
            const QString text = QString(shownText(*item)).replace(u'\n', QChar::LineSeparator);
            QTextLayout layout(text, shownFont(*item));
            layOutAsShown(layout, *item);
            for (int i = 0; i + 1 < layout.lineCount(); ++i) {
                const QTextLine line = layout.lineAt(i);
                const QString letters = text.mid(line.textStart(), line.textLength());
                const QString shown = QString(letters).remove(QChar(0x2060)).trimmed();
                const bool endsParagraph = letters.endsWith(QChar::LineSeparator);
                const qsizetype stop = shown.lastIndexOf(STOP);
                const bool closes = !shown.isEmpty() && QStringView(u"。！？、，」）.,!?;:").contains(shown.back());
                if (endsParagraph || stop < 0 || closes)
                    continue;
                // More than half of the sentence follows.
                const qsizetype next = line.textStart() + line.textLength();
                qsizetype end = text.indexOf(STOP, next);
                const qsizetype paragraphEnd = text.indexOf(QChar::LineSeparator, next);
                if (end < 0 || (paragraphEnd >= 0 && paragraphEnd < end))
                    end = paragraphEnd < 0 ? text.size() : paragraphEnd;
                const qsizetype begun = shown.size() - stop - 1;
                if (QString(text.mid(next, end - next)).remove(QChar(0x2060)).trimmed().size() > begun)
                    found << u"a sentence begun at the end of %1"_s.arg(shown.left(40));
            }
        }
    }
    return found;
}

/// The columns of prose of a page or the credits with a line, not a paragraph's last, that ends short of two thirds
/// of the measure inside a sentence where the next word would have fit on it.
QStringList raggedColumns()
{
    QStringList found;
    for (const QQuickItem* item : Items::Tree(*Stage::Instance().Root())) {
        if (!isSeenOnLines(*item) || !item->property("fillsMeasure").toBool())
            continue;
        const QString text = QString(shownText(*item)).replace(u'\n', QChar::LineSeparator);
        const qreal room = lineRoom(*item);
        const QFont font = shownFont(*item);
        QTextLayout layout(text, font);
        layOutAsShown(layout, *item);
        for (int i = 0; i + 1 < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const QString letters = text.mid(line.textStart(), line.textLength());
            const QString shown = QString(letters).remove(QChar(0x2060)).trimmed();
            if (letters.endsWith(QChar::LineSeparator) || shown.isEmpty() ||
                QStringView(u"。！？.!?").contains(shown.back()) || line.naturalTextWidth() >= room * 2 / 3)
                continue;
            // The next word, up to where a line may break after it.
            const qsizetype next = line.textStart() + line.textLength();
            QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.mid(next));
            const qsizetype word = std::max<qsizetype>(finder.toNextBoundary(), 1);
            QTextLayout longer(text.mid(line.textStart(), line.textLength() + word), font);
            longer.setTextOption(QTextOption());
            longer.beginLayout();
            QTextLine whole = longer.createLine();
            whole.setLineWidth(1e6);
            const qreal withNext = whole.naturalTextWidth();
            longer.endLayout();
            if (withNext <= room)
                found << u"a line short of the measure in %1"_s.arg(shown.left(40));
        }
    }
    return found;
}

/// On the quiz screen's sentence plate; other plates stand in dialogs, over any balloon.
bool isInPlate(const QQuickItem& item)
{
    for (const QQuickItem* each = item.parentItem(); each != nullptr; each = each->parentItem()) {
        if (each->objectName() == u"questionPlate")
            return true;
    }
    return false;
}

/// Where a text's letters are drawn: it is centred in its box.
QRectF drawnText(const QQuickItem& text)
{
    const QRectF box = onScreen(text);
    const qreal scale = text.height() > 0 ? box.height() / text.height() : 1;
    const qreal height = std::min(box.height(), text.property("contentHeight").toReal() * scale);
    return {box.left(), box.center().y() - height / 2, box.width(), height};
}

/// A text's letters, not the label around them nor the leading of its lines.
QRectF drawnLetters(const QQuickItem& text)
{
    const QRectF box = drawnText(text);
    const qreal scale = text.width() > 0 ? box.width() / text.width() : 1;
    const qreal width = std::min(box.width(), text.property("contentWidth").toReal() * scale);
    const int lines = std::max(1, text.property("lineCount").toInt());
    const qreal size = text.property("fontInfo").value<QJSValue>().property(u"pixelSize"_s).toNumber() * scale;
    const qreal leading = std::max(0.0, box.height() / lines - size) / 2;
    const int alignment = text.property("horizontalAlignment").toInt();
    const qreal left = alignment == Qt::AlignLeft    ? box.left()
                       : alignment == Qt::AlignRight ? box.right() - width
                                                     : box.center().x() - width / 2;
    return {left, box.top() + leading, width, box.height() - 2 * leading};
}

bool isBelow(const QQuickItem& item, const QQuickItem& screen);

/// What a balloon, a meaning, or the emote tray must leave in sight: a writing frame's paper, the sentence's letters,
/// the names, the score, the logo, a screen's header, the home screen's motto, and for a balloon also the buttons of
/// the frame and the emote tray. A balloon's tail may reach over what it points at; its body may not. A meaning under
/// the plate keeps clear of its foot. Two frames keep air between their papers, and a frame the theme's gap from the
/// plate above it.
QStringList coveringBalloons()
{
    // How far above a plate's rim a tail's tip that stops short of it stands at the least.
    constexpr qreal TIP_AIR = 8;
    static const QStringList KEPT_IN_SIGHT{u"namePlate"_s, u"scoreBar"_s, u"vsLogo"_s, u"header"_s,
                                           u"motto"_s,     u"erase"_s,    u"hint"_s,   u"addToLibrary"_s};
    // What only a balloon may not cover.
    static const QStringList BESIDE_BALLOONS{u"erase"_s, u"hint"_s, u"addToLibrary"_s, u"emoteTray"_s};
    QList<QRectF> papers;
    QList<QPair<QString, QRectF>> covered;
    // The letters of the sentence plate's texts: its sentence, readings, note and author.
    QList<QPair<QString, QRectF>> plateTexts;
    QList<QRectF> readingBoxes;
    QList<const QQuickItem*> balloons;
    QList<const QQuickItem*> plates;
    for (const QQuickItem* item : Items::Tree(*Stage::Instance().Root())) {
        if (!isSeen(*item))
            continue;
        const QString name = item->objectName();
        if (name == u"writingSquare") {
            // The paper reaches a 48th of the side beyond the square.
            const QRectF square = onScreen(*item);
            const qreal margin = square.width() / 48;
            covered.append({u"frame"_s, square.adjusted(-margin, -margin, margin, margin)});
            papers << covered.last().second;
        } else if (name == u"plate") {
            plates << item;
        } else if ((name.startsWith(u"cell") && isInPlate(*item)) || KEPT_IN_SIGHT.contains(name)) {
            covered.append({name, onScreen(*item)});
        }
        if (name == u"emoteTray")
            covered.append({name, onScreen(*item)});
        if (item->inherits("QQuickText") && isInPlate(*item) && !isIcon(*item) &&
            !item->property("text").toString().trimmed().isEmpty()) {
            bool isOwn = true;
            for (const QQuickItem* each = item->parentItem(); each != nullptr && isOwn; each = each->parentItem())
                isOwn = !isBalloonShape(*each) && !Items::DerivesFrom(*each, "Button") &&
                        each->objectName() != u"translation";
            if (isOwn && item->objectName() == u"yomigana")
                readingBoxes << onScreen(*item);
            if (isOwn)
                plateTexts.append({shownText(*item).simplified().left(40),
                                   item->objectName() == u"yomigana" ? onScreen(*item) : drawnLetters(*item)});
        }
        if (name == u"translation" || name == u"emoteTray" ||
            QString::fromLatin1(item->metaObject()->className()).startsWith(u"Balloon"))
            balloons << item;
    }
    // A balloon of a screen under a dialog, and hidden by its card, is out of sight.
    QList<const QQuickItem*> cards;
    for (const QQuickItem* item : Items::Tree(*Stage::Instance().Root())) {
        if (item->objectName() == u"dialogCard" && isSeen(*item))
            cards << item;
    }
    const auto isUnderCard = [&cards](const QQuickItem& balloon) {
        const QQuickItem* root = Stage::Instance().Root();
        return std::ranges::any_of(cards, [&](const QQuickItem* card) {
            const QQuickItem* screen = card;
            while (screen->parentItem() && screen->parentItem() != root)
                screen = screen->parentItem();
            return onScreen(*card).contains(bodyOf(balloon)) && isBelow(balloon, *screen);
        });
    };
    balloons.removeIf([&](const QQuickItem* balloon) { return isUnderCard(*balloon); });
    QStringList found;
    for (qsizetype i = 0; i < papers.size(); ++i) {
        for (const QRectF& other : papers.mid(i + 1)) {
            if (papers[i].adjusted(-2, -2, 2, 2).intersects(other))
                found << u"two frames' papers against each other"_s;
        }
    }
    const QQuickItem& root = *Stage::Instance().Root();
    const QRectF screen = onScreen(root);
    // A frame's paper under the quiz screen's plate keeps the theme's gap from its foot.
    const qreal gap = Theme::gap * screen.width() / Camera::PANEL_WIDTH - 1;
    for (const QQuickItem* plate : plates) {
        const QRectF area = onScreen(*plate);
        for (const QRectF& paper : papers) {
            if (isInPlate(*plate) && paper.top() > area.center().y() && paper.top() < area.bottom() + gap &&
                paper.left() < area.right() && paper.right() > area.left())
                found << u"a frame's paper against the plate's foot"_s;
        }
    }
    // The chip with a letter's meaning keeps air, its shadow too, from the paper under it.
    const qreal scale = screen.width() / Camera::PANEL_WIDTH;
    for (const QQuickItem* chip : balloons) {
        if (chip->objectName() != u"translation")
            continue;
        const QRectF area = onScreen(*chip).adjusted(0, 0, 0, Theme::cardShadow * scale);
        for (const QRectF& paper : papers) {
            if (paper.top() > area.top() && paper.top() < area.bottom() + (Theme::gap / 4.0) * scale - 1 &&
                paper.left() < area.right() && paper.right() > area.left())
                found << u"the meaning chip against a frame's paper"_s;
        }
    }
    // A tail that reaches up over a plate's rim stands at least half on the plate, its tip clear of the rim's edge.
    for (const QQuickItem* balloon : balloons) {
        if (!balloon->property("tailUp").toBool() || balloon->property("tailLength").toReal() <= 0)
            continue;
        const QRectF whole = onScreen(*balloon);
        for (const QQuickItem* plate : plates) {
            const QRectF area = onScreen(*plate);
            if (whole.top() < area.bottom() && whole.top() > area.bottom() - Theme::balloonTail / 2.0 * scale + 1 &&
                whole.left() < area.right() && whole.right() > area.left())
                found << u"%1 with its tail on the plate's edge"_s.arg(balloon->objectName());
        }
    }
    // Nor does a tip's tail up at the plate cross one of its texts, as high as the tip bobs.
    for (const QQuickItem* balloon : balloons) {
        const QQuickItem& bobbing = *balloon->parentItem();
        if (!balloon->property("tailUp").toBool() || balloon->property("tailLength").toReal() <= 0 ||
            !bobbing.property("bobHeight").isValid())
            continue;
        const QRectF whole = onScreen(*balloon);
        const qreal x = whole.left() + whole.width() * balloon->property("tailAt").toReal();
        const qreal half = Theme::balloonTail / 2.0 * scale;
        const QRectF tip(x - half, onScreen(bobbing).top(), 2 * half, half);
        for (const auto& [text, box] : std::as_const(plateTexts)) {
            if (tip.intersects(box))
                found << u"%1's tail across the plate's text %2"_s.arg(balloon->objectName(), text);
        }
    }
    for (qsizetype i = 0; i < balloons.size(); ++i) {
        const QQuickItem& balloon = *balloons[i];
        if (!QString::fromLatin1(balloon.metaObject()->className()).startsWith(u"Balloon"))
            continue;
        const QString what = u"%1 %2"_s.arg(balloon.objectName(), balloon.parentItem()->objectName());
        // A balloon shows its whole shape, tail and all, and lies on no other.
        const QRectF whole = onScreen(balloon).adjusted(1, 1, -1, -1);
        if (!screen.contains(whole))
            found << u"%1 beyond the screen's edge"_s.arg(what);
        for (const QQuickItem* other : balloons.mid(i + 1)) {
            if (QString::fromLatin1(other->metaObject()->className()).startsWith(u"Balloon") &&
                whole.intersects(onScreen(*other).adjusted(1, 1, -1, -1)))
                found << u"%1 over another balloon"_s.arg(what);
        }
    }
    for (const QQuickItem* balloon : balloons) {
        const QRectF rect = bodyOf(*balloon);
        const QString what = u"%1 %2"_s.arg(balloon->objectName(), balloon->parentItem()->objectName());
        const bool isBalloon = QString::fromLatin1(balloon->metaObject()->className()).startsWith(u"Balloon");
        for (const auto& [name, area] : covered) {
            if (BESIDE_BALLOONS.contains(name) && !isBalloon)
                continue;
            // Letters are covered only where a balloon lies on them, not where the plate's own view holds it.
            if (rect.intersects(area) && !(name.startsWith(u"cell") && balloon->objectName() == u"translation"))
                found << u"%1 over the %2"_s.arg(what, name);
        }
        if (isBalloon) {
            // A tip balloon leaves every text of the plate in sight, each letter with air around it and each
            // reading's box a gap clear of it above and below, and breaks none of its own words.
            const qreal air = TIP_AIR * scale - 1;
            for (const auto& [text, box] : std::as_const(plateTexts)) {
                const qreal over = readingBoxes.contains(box) ? Theme::gap * scale - 1 : air;
                if (rect.intersects(box.adjusted(-air, -over, air, over)))
                    found << u"%1 over the plate's text %2"_s.arg(what, text);
            }
            found << brokenWords(const_cast<QQuickItem&>(*balloon)) << loneRuns(const_cast<QQuickItem&>(*balloon));
        }
        for (const QQuickItem* plate : plates) {
            const QRectF area = onScreen(*plate);
            // A meaning or a balloon that stands under the plate leaves air between them.
            if (rect.center().y() > area.bottom() && rect.top() < area.bottom() + 2 &&
                rect.intersects(area.adjusted(0, 0, 0, 2)))
                found << u"%1 against the plate's foot"_s.arg(what);
            if (balloon->objectName() == u"hintMessage" && rect.intersects(area))
                found << u"%1 over the plate"_s.arg(what);
            // A tip stands on the sentence's plate or off it, never astride its rim, nor with the tail of a body on
            // the plate ending at the rim: its tip stands clear above it or reaches over it by half its length,
            // wherever the balloon is in its bob. On the plate its body keeps the gap inside the rim as low as it
            // bobs, as the plate's letters do: nearer, the eye sees it lying on the rim.
            const bool isTailDown = !balloon->property("tailUp").toBool() && !balloon->property("tailLeft").toBool() &&
                                    !balloon->property("tailRight").toBool();
            const QQuickItem& bobbing = *balloon->parentItem();
            const qreal bob = bobbing.property("bobHeight").toReal() * scale;
            const qreal sunk = isTailDown ? onScreen(bobbing).bottom() - onScreen(*balloon).bottom() : 0;
            const QRectF inside = area.adjusted(0, 0, 0, -Theme::gap * scale + 1);
            if (isBalloon && isInPlate(*plate) && rect.intersects(area) && !inside.contains(rect.translated(0, sunk)))
                found << u"%1 astride the plate's rim"_s.arg(what);
            // A tail that reaches beyond the balloon ends at its tip.
            const qreal reach = balloon->property("reachesTip").toBool() && isTailDown
                                    ? (balloon->property("tailTip").toPointF().y() - balloon->height()) * scale
                                    : 0;
            const qreal lowest = onScreen(bobbing).bottom() + reach;
            const qreal highest = lowest - bob;
            if (isBalloon && isTailDown && isInPlate(*plate) && area.contains(rect) &&
                lowest > area.bottom() - TIP_AIR * scale &&
                highest < area.bottom() + Theme::balloonTail / 2.0 * scale - 1)
                found << u"%1 with its tail's tip on the plate's rim"_s.arg(what);
        }
    }
    return found;
}

/// What of the quiz screen's sentence leaves its plate: a reading in the theme's gap under the plate's top, an
/// enlarged blank's too, or a note under the sentence closer than the gap to its last line's letters or to the
/// plate's foot, or that takes more of the plate than its lines.
QStringList crampedSentences()
{
    const qreal margin = Theme::gap * onScreen(*Stage::Instance().Root()).width() / Camera::PANEL_WIDTH - 1;
    QStringList found;
    for (QQuickItem* plate : Items::Tree(*Stage::Instance().Root())) {
        if (plate->objectName() != u"plate" || !isInPlate(*plate) || !isSeen(*plate))
            continue;
        const QRectF area = onScreen(*plate);
        qreal lettersFoot = area.top();
        const QQuickItem* note = nullptr;
        for (const QQuickItem* item : Items::Tree(*plate)) {
            if (!isSeen(*item))
                continue;
            const QString name = item->objectName();
            if (name.startsWith(u"cell"))
                lettersFoot = std::max(lettersFoot, onScreen(*item).bottom());
            else if (name == u"note" && !item->property("text").toString().trimmed().isEmpty())
                note = item;
            else if (name == u"yomigana" && drawnText(*item).top() < area.top() + margin)
                found << u"the reading %1 %2 px under the plate's top"_s.arg(item->property("text").toString())
                             .arg(drawnText(*item).top() - area.top());
        }
        // The note keeps the theme's gap from the letters above it and from the plate's foot.
        if (note && drawnText(*note).top() < lettersFoot + margin)
            found << u"the note %1 px under the letters"_s.arg(qRound(drawnText(*note).top() - lettersFoot));
        if (note && drawnText(*note).bottom() > area.bottom() - margin)
            found << u"the note %1 px over the plate's foot"_s.arg(qRound(area.bottom() - drawnText(*note).bottom()));
        // The note takes the room of its lines and no more: the letters have the rest.
        if (note && onScreen(*note).height() > drawnText(*note).height() + 2)
            found << u"the note %1 px taller than its lines"_s.arg(onScreen(*note).height() -
                                                                   drawnText(*note).height());
    }
    return found;
}

/// A quiz screen's sentence set on more lines than one whose lines, side by side at their letters' size, would fit
/// the plate's width inside its gaps and left of its buttons: one line would set it larger. A puzzle's cross, with a
/// letter alone on a line, keeps its lines.
QStringList needlessLines()
{
    // What the lines, put end to end, may leave of that width, as the plate keeps a little air beside its sentence.
    constexpr qreal SLACK = 0.9;
    const qreal scale = onScreen(*Stage::Instance().Root()).width() / Camera::PANEL_WIDTH;
    static const QStringList BESIDE{u"speakSentence"_s, u"refreshSentence"_s, u"practiceMeaning"_s};
    QStringList found;
    for (QQuickItem* plate : Items::Tree(*Stage::Instance().Root())) {
        if (plate->objectName() != u"plate" || !isInPlate(*plate) || !isSeen(*plate))
            continue;
        const QRectF area = onScreen(*plate);
        qreal right = area.right() - Theme::gap * scale;
        QMap<int, QRectF> lines;
        QMap<int, int> counts;
        QString text;
        for (const QQuickItem* item : Items::Tree(*plate)) {
            if (!isSeen(*item))
                continue;
            const QString name = item->objectName();
            if (BESIDE.contains(name)) {
                right = std::min(right, onScreen(*item).left() - Theme::gap * scale);
            } else if (const auto* cell = item->property("cell").value<QObject*>();
                       name.startsWith(u"cell") && cell && !cell->property("Letter").toString().trimmed().isEmpty()) {
                const QRectF box = onScreen(*item);
                lines[qRound(box.center().y())] |= box;
                ++counts[qRound(box.center().y())];
                text += cell->property("Letter").toString();
            }
        }
        if (lines.size() < 2 || std::ranges::min(counts.values()) < 2)
            continue;
        qreal length = 0;
        for (const QRectF& line : std::as_const(lines))
            length += line.width();
        const qreal room = right - area.left() - Theme::gap * scale;
        if (length < SLACK * room)
            found << u"%1 on %2 lines %3 px long in all, of %4 px across"_s.arg(text.left(20))
                         .arg(lines.size())
                         .arg(qRound(length))
                         .arg(qRound(room));
    }
    return found;
}

/// Where a sentence plate draws a reading, or a blank enlarged with its hint, over another cell's box or another
/// word's reading.
QStringList crowdedReadings()
{
    const auto cellOf = [](const QQuickItem& item) {
        const QQuickItem* each = &item;
        while (each && !each->objectName().startsWith(u"cell"))
            each = each->parentItem();
        return each;
    };
    QStringList found;
    for (QQuickItem* plate : Items::Tree(*Stage::Instance().Root())) {
        if (plate->objectName() != u"plate" || !isSeen(*plate))
            continue;
        QList<QPair<const QQuickItem*, QRectF>> cells;
        QList<std::tuple<const QQuickItem*, QString, QRectF>> readings;
        for (const QQuickItem* item : Items::Tree(*plate)) {
            if (!isSeen(*item))
                continue;
            const auto* logic = item->property("cell").value<QObject*>();
            if (item->objectName().startsWith(u"cell") && logic &&
                !logic->property("Letter").toString().trimmed().isEmpty())
                cells.append({item, onScreen(*item)});
            else if (item->objectName() == u"yomigana" && !item->property("text").toString().trimmed().isEmpty())
                readings.append({cellOf(*item), item->property("text").toString(), onScreen(*item)});
        }
        for (qsizetype i = 0; i < readings.size(); ++i) {
            const auto& [owner, text, box] = readings[i];
            const QRectF inner = box.adjusted(1, 1, -1, -1);
            for (const auto& [cell, area] : std::as_const(cells)) {
                if (cell != owner && inner.intersects(area))
                    found << u"the reading %1 over %2"_s.arg(text, cell->objectName());
            }
            for (const auto& [other, otherText, otherBox] : readings.mid(i + 1)) {
                if (other != owner && inner.intersects(otherBox))
                    found << u"the reading %1 over the reading %2"_s.arg(text, otherText);
            }
        }
    }
    return found;
}

bool isButton(const QQuickItem& item)
{
    for (const QMetaObject* type = item.metaObject(); type != nullptr; type = type->superClass()) {
        if (QByteArrayView(type->className()).startsWith("Button_QML"))
            return true;
    }
    return false;
}

bool hasButtonAbove(const QQuickItem& item)
{
    for (const QQuickItem* each = item.parentItem(); each != nullptr; each = each->parentItem()) {
        if (isButton(*each))
            return true;
    }
    return false;
}

/// The topmost screen below the one that holds `above` that holds the point.
QQuickItem* screenAt(QPointF point, const QQuickItem* above)
{
    QList<QQuickItem*> screens = Stage::Instance().Root()->childItems();
    std::ranges::stable_sort(screens, {}, &QQuickItem::z);
    for (QQuickItem* each : std::views::reverse(screens)) {
        if (each != above && !each->isAncestorOf(above) && isSeen(*each) && onScreen(*each).contains(point))
            return each;
    }
    return nullptr;
}

/// Whether the item is on a screen drawn under `screen`.
bool isBelow(const QQuickItem& item, const QQuickItem& screen)
{
    const QQuickItem* root = Stage::Instance().Root();
    const QQuickItem* itemScreen = &item;
    while (itemScreen->parentItem() && itemScreen->parentItem() != root)
        itemScreen = itemScreen->parentItem();
    if (itemScreen == &screen || itemScreen->parentItem() != root)
        return false;
    QList<QQuickItem*> screens = root->childItems();
    std::ranges::stable_sort(screens, {}, &QQuickItem::z);
    return screens.indexOf(itemScreen) < screens.indexOf(&screen);
}

/// Whether a text is a button's caption.
bool isOnButton(const QQuickItem& text)
{
    for (const QQuickItem* above = text.parentItem(); above; above = above->parentItem()) {
        if (Items::DerivesFrom(*above, "Button") || Items::DerivesFrom(*above, "IconButton") ||
            Items::DerivesFrom(*above, "SoundButton"))
            return true;
    }
    return false;
}

/// A tutorial's balloon stands clear of the things it explains, which alone the shade leaves in sight, and within
/// the screen, and breaks none of its words; its message keeps clear of its tap icon. It may cover what the shade
/// dims, but no tail crosses a text, nor a long one a card but the one that the balloon stands on, and it leaves no
/// sliver of a control in sight beside its edge, nor a part of a text but a button's caption, which goes with its
/// button.
QStringList coveringTutorials()
{
    QStringList found;
    const QQuickItem* balloon = Items::Find(*Stage::Instance().Root(), u"tutorialBalloon"_s);
    if (!balloon || !isSeen(*balloon))
        return found;
    const QRectF body = onScreen(*balloon).adjusted(1, 1, -1, -1);
    const QRectF hole = balloon->parentItem()->property("logic").value<QObject*>()->property("Hole").toRectF();
    const QRectF holeOnScreen = balloon->parentItem()->mapRectToScene(hole);
    if (body.intersects(holeOnScreen))
        found << u"the tutorial's balloon over what it explains"_s;
    if (!onScreen(*Stage::Instance().Root()).contains(body))
        found << u"the tutorial's balloon beyond the screen's edge"_s;
    // Its message's lines keep clear of the tap icon in its corner.
    const QQuickItem* message = Items::Find(*balloon->parentItem(), u"tutorialMessage"_s);
    const QQuickItem* tap = Items::Find(*balloon->parentItem(), u"tutorialTap"_s);
    if (message && tap) {
        const qreal inkWidth = message->property("contentWidth").toReal();
        const QRectF ink = message->mapRectToScene(
            QRectF((message->width() - inkWidth) / 2, 0, inkWidth, message->property("contentHeight").toReal()));
        if (ink.intersects(onScreen(*tap)))
            found << u"the tutorial's message over its tap icon"_s;
    }
    QQuickItem* screen = screenAt(holeOnScreen.center(), balloon);
    if (!screen)
        return found;
    const QQuickItem* tail = Items::Find(*balloon->parentItem(), u"tutorialTail"_s);
    const QRectF tailLine = tail && isSeen(*tail) ? onScreen(*tail).adjusted(1, 1, -1, -1) : QRectF();
    // A short tail is a square's corner out of the balloon's edge: the middle of its box, beyond the edge.
    const QQuickItem* point = Items::Find(*balloon->parentItem(), u"tutorialPoint"_s);
    QRectF tailPoint = point && isSeen(*point) ? onScreen(*point) : QRectF();
    if (!tailPoint.isEmpty()) {
        if (tailPoint.center().y() > body.center().y())
            tailPoint.setTop(body.bottom());
        else
            tailPoint.setBottom(body.top());
        tailPoint.adjust(tailPoint.width() / 4, 0, -tailPoint.width() / 4, 0);
    }
    for (const QQuickItem* item : Items::Tree(*screen)) {
        if (!isSeen(*item))
            continue;
        const QRectF rect = onScreen(*item);
        if (Items::DerivesFrom(*item, "Card") && !rect.intersects(holeOnScreen) && !rect.intersects(body) &&
            tailLine.intersects(rect))
            found << u"the tutorial's tail across the card %1"_s.arg(item->objectName());
        // A control it covers in part leaves no sliver beside its edge narrower than a third of the control's height.
        const bool isControl = Items::DerivesFrom(*item, "Button") || Items::DerivesFrom(*item, "IconButton") ||
                               Items::DerivesFrom(*item, "SoundButton") ||
                               (Items::DerivesFrom(*item, "Pressable") && item->parentItem() &&
                                Items::DerivesFrom(*item->parentItem(), "Tabs"));
        const QRectF control = rect.adjusted(1, 1, -1, -1);
        if (isControl && control.intersects(body) && !body.contains(control) && !control.intersects(holeOnScreen)) {
            const qreal slivers[] = {body.left() - control.left(), control.right() - body.right(),
                                     body.top() - control.top(), control.bottom() - body.bottom()};
            if (std::ranges::any_of(slivers, [&](qreal width) { return width > 0 && width < control.height() / 3; }))
                found << u"the tutorial's balloon leaving a sliver of %1"_s.arg(item->objectName());
        }
        if (!item->inherits("QQuickText") || isIcon(*item))
            continue;
        const QString text = item->property("text").toString().trimmed();
        const QRectF letters = drawnLetters(*item);
        if (text.isEmpty() || letters.intersects(holeOnScreen))
            continue;
        // It covers a text whole or keeps clear of it.
        const QRectF inked = letters.adjusted(1, 1, -1, -1);
        if (inked.intersects(body) && !body.contains(inked) && !isOnButton(*item))
            found << u"the tutorial's balloon cutting the text %1"_s.arg(text.left(40));
        // No tail crosses a text, on a tile or a button or anywhere else.
        if (!letters.intersects(body) && (tailLine.intersects(letters) || tailPoint.intersects(letters)))
            found << u"the tutorial's tail across the text %1"_s.arg(text.left(40));
    }
    found << brokenWords(const_cast<QQuickItem&>(*balloon));
    return found;
}

/// Each of `things` that an open dialog's card covers in part: a sliver of it peeks past the card's edge, where the
/// card should cover it whole or stand clear of it.
QStringList cardsLeavingSlivers(const QList<const QQuickItem*>& things)
{
    QStringList found;
    for (const QQuickItem* item : Items::Tree(*Stage::Instance().Root())) {
        if (item->objectName() != u"dialogCard" || !isSeen(*item))
            continue;
        const QRectF card = onScreen(*item);
        for (const QQuickItem* thing : things) {
            const QRectF rect = onScreen(*thing).adjusted(1, 1, -1, -1);
            if (card.intersects(rect) && !card.contains(rect))
                found << u"a dialog's card leaving a sliver of %1"_s.arg(thing->objectName());
        }
    }
    return found;
}

/// A dialog's card over the home screen covers each thing along its top whole, or stands clear of it: no sliver of
/// the avatar, the titles, the coins, the sound and sharing buttons or the tabs peeks past the card's edge.
QStringList headersUnderCards()
{
    QQuickItem* bar = Items::Find(*Stage::Instance().Root(), u"homeMenuBar"_s);
    if (!bar || !isSeen(*bar))
        return {};
    QList<const QQuickItem*> things;
    for (const QString& name : {u"avatar"_s, u"appTitle"_s, u"motto"_s, u"coins"_s, u"homeActions"_s,
                                u"HOME_TAB_GRADES"_s, u"HOME_TAB_GENRES"_s, u"HOME_TAB_MY_COURSES"_s}) {
        if (const QQuickItem* thing = Items::Find(*bar->parentItem(), name); thing && isSeen(*thing))
            things << thing;
    }
    return cardsLeavingSlivers(things);
}

/// A dialog's card over a screen with a header, as the quiz and the settings screens, covers the header whole or ends
/// below it: no edge of its back button, titles, coins or sound button shows beside the card.
QStringList screenHeadersUnderCards()
{
    QList<const QQuickItem*> headers;
    for (const QQuickItem* item : Items::Tree(*Stage::Instance().Root())) {
        if (item->objectName() == u"header" && Items::DerivesFrom(*item, "Header") && isSeen(*item))
            headers << item;
    }
    return cardsLeavingSlivers(headers);
}

/// The quiz screen's beads keep the theme's margin from my frame's paper and from the buttons around the frame, and
/// no plate, page of the introduction or tip balloon lies over them.
QStringList crowdedBeads()
{
    QStringList found;
    QQuickItem& root = *Stage::Instance().Root();
    const QQuickItem* beads = Items::Find(root, u"beads"_s);
    if (!beads || !isSeen(*beads))
        return found;
    const qreal margin = Theme::margin * onScreen(root).width() / Camera::PANEL_WIDTH - 1;
    const QRectF kept = onScreen(*beads).adjusted(-margin, -margin, margin, margin);
    for (const QQuickItem* item : Items::Tree(root)) {
        if (!isSeen(*item))
            continue;
        const QString name = item->objectName();
        QRectF rect = onScreen(*item);
        const bool isOver = name == u"plate" || name == u"goNext" ||
                            QString::fromLatin1(item->metaObject()->className()).startsWith(u"Balloon");
        if (isOver && onScreen(*beads).intersects(rect))
            found << u"the beads under the %1"_s.arg(name.isEmpty() ? u"balloon"_s : name);
        if (name == u"writingSquare")
            rect.adjust(-rect.width() / 48, -rect.height() / 48, rect.width() / 48, rect.height() / 48);
        else if (name != u"erase" && name != u"hint" && name != u"addToLibrary")
            continue;
        if (kept.intersects(rect))
            found << u"the beads within the margin of %1"_s.arg(name);
    }
    return found;
}

bool isInButton(const QQuickItem& item)
{
    for (const QQuickItem* each = item.parentItem(); each != nullptr; each = each->parentItem()) {
        if (Items::DerivesFrom(*each, "Button"))
            return true;
    }
    return false;
}

/// A dialog's list that scrolls takes the room its card has: its rows end within the margin of the card's foot, so
/// that no text is cut through a line above empty paper; a list of whole rows may leave less than one more row. So does
/// a text of its rows that wraps and is shrunk or cut to fit its room: no more than the margin of empty paper lies
/// under it, down to the next thing below it or the card's foot.
QStringList listsShortOfCards()
{
    QStringList found;
    const qreal scale = onScreen(*Stage::Instance().Root()).width() / Camera::PANEL_WIDTH;
    for (const QQuickItem* card : Items::Tree(*Stage::Instance().Root())) {
        if (card->objectName() != u"dialogCard" || !isSeen(*card))
            continue;
        const QQuickItem* rows = Items::Find(*const_cast<QQuickItem*>(card), u"dialogRows"_s);
        if (!rows)
            continue;
        const QList<QQuickItem*> inRows = Items::Tree(*const_cast<QQuickItem*>(rows));
        for (const QQuickItem* item : inRows) {
            if (!item->inherits("QQuickFlickable") || !isSeen(*item) ||
                item->property("contentHeight").toReal() <= item->height() + 1)
                continue;
            const qreal pitch = std::max(item->property("rowPitch").toReal(), item->property("cellHeight").toReal());
            const bool wholeRows = pitch > 0 && std::fmod(item->height() + 1, pitch) < 2;
            const qreal gap = onScreen(*card).bottom() - onScreen(*rows).bottom();
            if (gap > Theme::margin + (wholeRows ? pitch : 0) + 1)
                found << u"a list cut %1 above its card's foot"_s.arg(qRound(gap));
            break;
        }
        for (const QQuickItem* text : inRows) {
            if (!text->inherits("QQuickText") || !isSeen(*text) || text->property("fontSizeMode").toInt() == 0 ||
                text->property("wrapMode").toInt() == 0 || isInButton(*text))
                continue;
            const qreal shown = text->property("fontInfo").value<QJSValue>().property(u"pixelSize"_s).toNumber();
            const bool isCut =
                text->property("truncated").toBool() || shown < text->property("font").value<QFont>().pixelSize() - 0.5;
            if (!isCut)
                continue;
            const QRectF area = onScreen(*text);
            qreal next = onScreen(*card).bottom();
            for (const QQuickItem* other : inRows) {
                const QRectF box = onScreen(*other);
                if (isSeen(*other) && box.top() >= area.bottom() - 1 && box.top() < next && box.height() > 0 &&
                    box.left() < area.right() && box.right() > area.left())
                    next = box.top();
            }
            if (next - area.bottom() > (Theme::margin + 1) * scale)
                found << u"%1 cut over %2 of empty paper"_s.arg(shownText(*text).simplified().left(20))
                             .arg(qRound((next - area.bottom()) / scale));
        }
    }
    return found;
}

/// A plate of a kanji's readings is as tall as its reading: no more than the margin of paper lies under the reading's
/// last line, whatever room the card has.
QStringList loosePlates()
{
    QStringList found;
    for (const QQuickItem* plate : Items::Tree(*Stage::Instance().Root())) {
        if (plate->objectName() != u"readingPlate" || !isSeen(*plate))
            continue;
        for (const QQuickItem* text : plate->childItems()) {
            if (!text->objectName().endsWith(u"_text") || !isSeen(*text))
                continue;
            const qreal slack = plate->height() - text->y() - text->property("contentHeight").toReal();
            if (slack > Theme::margin)
                found << u"%1 over %2 of empty plate"_s.arg(shownText(*text).simplified().left(20)).arg(qRound(slack));
        }
    }
    return found;
}

/// A dialog's card over the home screen covers its bar of ways whole, or ends above it: no end of the bar peeks
/// under the card's edge.
QStringList barsUnderCards()
{
    const QQuickItem* bar = Items::Find(*Stage::Instance().Root(), u"homeMenuBar"_s);
    if (!bar || !isSeen(*bar))
        return {};
    return cardsLeavingSlivers({bar});
}

/// The messages of open dialogs that wrap into lines filled one by one rather than balanced: every wrapped label of a
/// dialog that takes more than one line, but a button's, that is not balanced or is not laid out in the lines of its
/// balance.
QStringList unbalancedMessages()
{
    QStringList found;
    for (const QQuickItem* dialog : Items::Tree(*Stage::Instance().Root())) {
        if (!Items::DerivesFrom(*dialog, "DialogShell") || !isSeen(*dialog))
            continue;
        for (const QQuickItem* item : Items::Tree(const_cast<QQuickItem&>(*dialog))) {
            if (!isSeenOnLines(*item) || !item->property("balanced").isValid() || hasButtonAbove(*item))
                continue;
            const QVariantMap balance = balanceOf(*item);
            const bool followsBalance = !balance.isEmpty() &&
                                        balance[u"widths"_s].toList().size() == item->property("lineCount").toInt() &&
                                        item->property("contentWidth").toReal() <= balance[u"width"_s].toReal() + 1;
            if (!item->property("balanced").toBool() || !followsBalance)
                found << shownText(*item).remove(QChar(0x2060)).simplified().left(40);
        }
    }
    return found;
}

/// What a balloon's texts show that every balloon's should not: a text at another size than the body size, and a
/// stroke comment that hides a stroke of its letter, which it is read beside: it lies over the stroke's middle line.
QStringList balloonTexts()
{
    QStringList found;
    for (const QQuickItem* balloon : Items::Tree(*Stage::Instance().Root())) {
        if (!isBalloonShape(*balloon) || !isSeen(*balloon) || balloon->objectName() == u"tutorialBalloon"_s)
            continue;
        QString what;
        for (const QQuickItem* item : Items::Tree(const_cast<QQuickItem&>(*balloon))) {
            if (!item->inherits("QQuickText") || !isSeen(*item) || isIcon(*item) ||
                item->property("text").toString().trimmed().isEmpty())
                continue;
            what = shownText(*item).simplified().left(40);
            const int size = shownSize(*item);
            if (size != Theme::textBody)
                found << u"%1 at %2"_s.arg(what).arg(size);
        }
        const QQuickItem* square = balloon->parentItem();
        while (square != nullptr && square->objectName() != u"letterSquare")
            square = square->parentItem();
        if (square == nullptr || square->parentItem() == nullptr)
            continue;
        const auto* display =
            qobject_cast<const LetterDisplay*>(square->parentItem()->property("logic").value<QObject*>());
        if (display == nullptr)
            continue;
        const QRectF area = onScreen(*square);
        const QRectF body = onScreen(*balloon).adjusted(1, 1, -1, -1);
        const LetterPathChecker& letter = display->GetLetterPathChecker();
        const float side = letter.GetFrameWidth();
        // The ink reaches about a 36th of the square either side of a stroke's middle line.
        const qreal reach = area.width() / 36;
        const QRectF touched = body.adjusted(-reach, -reach, reach, reach);
        const auto toArea = [&](Vec2 point) {
            return QPointF(area.left() + (point.x / side + 0.5) * area.width(),
                           area.top() + (0.5 - point.y / side) * area.height());
        };
        bool isOver = false;
        for (const StrokePathChecker& stroke : letter.GetStrokes()) {
            const std::span<const Vec2> line = stroke.GetCenterLine();
            for (size_t i = 0; i < line.size(); ++i) {
                const QPointF from = toArea(line[i]);
                const QPointF to = toArea(line[std::min(i + 1, line.size() - 1)]);
                for (int part = 0; part < 8; ++part)
                    isOver = isOver || touched.contains(from + (to - from) * part / 8);
            }
        }
        if (isOver)
            found << u"the comment %1 touching its letter's ink"_s.arg(what);
    }
    return found;
}

/// Balloons whose bodies straddle the edge of a writing frame's paper or of a card's letter square: one stands wholly
/// inside or wholly outside it, its tail alone reaching in.
QStringList straddlingBalloons()
{
    QList<QRectF> squares;
    QList<const QQuickItem*> balloons;
    for (const QQuickItem* item : Items::Tree(*Stage::Instance().Root())) {
        if (!isSeen(*item))
            continue;
        if (item->objectName() == u"writingSquare") {
            const QRectF square = onScreen(*item);
            squares << square.adjusted(-square.width() / 48, -square.height() / 48, square.width() / 48,
                                       square.height() / 48);
        } else if (item->objectName() == u"letterSquare") {
            squares << onScreen(*item);
        } else if (item->objectName() == u"hintMessage") {
            balloons << item;
        }
    }
    QStringList found;
    const qreal unit = onScreen(*Stage::Instance().Root()).width() / Camera::PANEL_WIDTH;
    for (const QQuickItem* balloon : balloons) {
        const QRectF body = bodyOf(*balloon);
        for (const QRectF& square : squares) {
            if (body.intersects(square) && !square.contains(body))
                found << u"a balloon across a frame's edge at %1,%2"_s.arg(body.left()).arg(body.top());
        }
        // One kept off the frame, above or below it, points its tail at what it speaks of, not at the frame's edge.
        const QQuickItem* message = balloon->parentItem();
        if (!message->property("keepsOff").toBool() || message->property("aside").toBool() ||
            !message->property("hasTail").toBool())
            continue;
        const QPointF target = balloon->mapToScene(balloon->property("target").toPointF());
        const QPointF tip = balloon->mapToScene(balloon->property("tailTip").toPointF());
        const qreal beyond = std::max(body.top() - target.y(), target.y() - body.bottom());
        const bool isBeyond = beyond > (Theme::balloonTail + Theme::gap) * unit + 2;
        if (isBeyond &&
            (!balloon->property("isWedge").toBool() || QLineF(tip, target).length() > 2 * Theme::gap * unit))
            found << u"a balloon whose tail stops short of its place at %1,%2"_s.arg(target.x()).arg(target.y());
    }
    return found;
}

/// Round buttons out of reach that still stand on a disc or inside a ring, as one that can be pressed or is being
/// pressed does: some filled face or outline under their icon covers a quarter of them or more.
QStringList raisedOutOfReach()
{
    QStringList found;
    for (QQuickItem* button : Items::Tree(*Stage::Instance().Root())) {
        if (!Items::DerivesFrom(*button, "IconButton") || button->isEnabled() || !isSeen(*button))
            continue;
        const qreal quarter = button->width() * button->height() / 4;
        for (const QQuickItem* face : Items::Tree(*button)) {
            if (QByteArrayView(face->metaObject()->className()) != "QQuickRectangle" || !isSeen(*face) ||
                face->width() * face->height() < quarter)
                continue;
            const bool filled = face->property("color").value<QColor>().alpha() > 0;
            const QObject* border = face->property("border").value<QObject*>();
            const bool ringed = border && border->property("width").toReal() > 0 &&
                                border->property("color").value<QColor>().alpha() > 0;
            if (filled || ringed) {
                const QRectF place = onScreen(*button);
                found << u"%1 at %2,%3"_s.arg(button->objectName()).arg(place.x()).arg(place.y());
                break;
            }
        }
    }
    return found;
}

/// Buttons side by side in one row (of one parent), of one height, whose faces do not share their top edge: one out of
/// reach keeps its face where its neighbours, in reach, have theirs.
QStringList brokenButtonRows()
{
    QList<std::pair<const QQuickItem*, QRectF>> faces;
    for (QQuickItem* button : Items::Tree(*Stage::Instance().Root())) {
        if (!Items::DerivesFrom(*button, "Button") || !isSeen(*button) || button->property("pressed").toBool())
            continue;
        if (const QQuickItem* face = Items::Find(*button, u"buttonFace"_s))
            faces.append({button, onScreen(*face)});
    }
    QStringList found;
    for (qsizetype i = 0; i < faces.size(); ++i) {
        for (qsizetype j = i + 1; j < faces.size(); ++j) {
            const QRectF one = onScreen(*faces[i].first);
            const QRectF other = onScreen(*faces[j].first);
            const bool sideBySide = faces[i].first->parentItem() == faces[j].first->parentItem() &&
                                    one.top() < other.bottom() && other.top() < one.bottom() &&
                                    (one.right() <= other.left() || other.right() <= one.left());
            if (sideBySide && std::abs(one.height() - other.height()) < 1 &&
                std::abs(faces[i].second.top() - faces[j].second.top()) > 1)
                found << u"%1 %2 beside %3 %4"_s.arg(faces[i].first->objectName())
                             .arg(faces[i].second.top())
                             .arg(faces[j].first->objectName())
                             .arg(faces[j].second.top());
        }
    }
    return found;
}

/// A dialog's card in sight, with the item that places it and the rows it holds.
struct SeenDialog {
    QQuickItem* card;
    const QQuickItem* shell;
    const QQuickItem* rows;
};

/// The dialogs in sight that have both a placing shell and rows.
QList<SeenDialog> seenDialogs()
{
    QList<SeenDialog> dialogs;
    for (QQuickItem* card : Items::Tree(*Stage::Instance().Root())) {
        if (card->objectName() != u"dialogCard" || !isSeen(*card))
            continue;
        const QQuickItem* shell = card->parentItem();
        while (shell && !shell->property("place").isValid())
            shell = shell->parentItem();
        const QQuickItem* rows = Items::Find(*card, u"dialogRows"_s);
        if (shell && rows)
            dialogs.append({card, shell, rows});
    }
    return dialogs;
}

/// Dialogs' cards that reach the screen's edges as a bare page while their title, rows and padding would fit as a card
/// between a card's highest top, under the things along the screen's top, and the margin over its foot.
QStringList barePages()
{
    QStringList found;
    for (const auto& [card, shell, rows] : seenDialogs()) {
        if (!shell->property("edgeToEdge").toBool() || shell->property("coversScreen").toBool())
            continue;
        const QObject* logic = shell->property("dialog").value<QObject*>();
        const qreal headerFoot = logic ? logic->property("HeaderFoot").toReal() : 0;
        const qreal needed = rows->y() + rows->height() + shell->property("padding").toReal();
        if (needed <= shell->height() - Controls::cardTop(headerFoot) - Theme::margin)
            found << u"a card %1 tall as a page %2 tall"_s.arg(qRound(needed)).arg(qRound(shell->height()));
    }
    return found;
}

/// What an area, a list or a grid that scrolls draws in its scroll indicator's gutter: the indicator stands there
/// alone, clear of the rows and cells. An item that draws nothing of its own, as a row's frame, may span the gutter.
QStringList rowsUnderIndicators()
{
    QStringList found;
    for (QQuickItem* indicator : Items::Tree(*Stage::Instance().Root())) {
        if (indicator->objectName() != u"scrollIndicator" || !isSeen(*indicator))
            continue;
        QQuickItem* list = indicator->parentItem();
        auto* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
        if (!content)
            continue;
        const QRectF shown = onScreen(*list);
        const qreal inset = indicator->property("inset").toReal();
        const QRectF track = list->mapRectToScene(QRectF(list->width() - inset, 0, inset, list->height()));
        for (const QQuickItem* item : Items::Tree(*content)) {
            if (item == content || !item->flags().testFlag(QQuickItem::ItemHasContents) || !isSeen(*item))
                continue;
            // A row that ends at the indicator's room, but for the rounding of a scaled scene, keeps clear of it.
            const QRectF into = onScreen(*item).intersected(shown).intersected(track);
            if (into.width() > 0.5 && into.height() > 0) {
                found << u"%1 of %2"_s.arg(item->objectName(), list->objectName());
                break;
            }
        }
    }
    return found;
}

/// Dialogs raised as a sheet from the screen's foot that leave more than the theme's margin of empty paper under
/// their last row: a sheet is as tall as its rows, the margin of the foot its own under them.
QStringList looseSheets()
{
    QStringList found;
    QQuickItem& root = *Stage::Instance().Root();
    const QRectF screen = onScreen(root);
    const qreal scale = screen.width() / Camera::PANEL_WIDTH;
    for (const auto& [card, shell, rows] : seenDialogs()) {
        if (!shell->property("place").toMap().value(u"sheet"_s).toBool())
            continue;
        const qreal paper = std::min(onScreen(*card).bottom(), screen.bottom()) - onScreen(*rows).bottom();
        if (paper > (Theme::margin + 1) * scale)
            found << u"a sheet with %1 of empty paper under its rows"_s.arg(qRound(paper / scale));
    }
    return found;
}

/// Lists, grids and areas that scroll whose rows do not stand centred in their width: the gutter's room is taken from
/// both sides alike, so that the rows line up with what stands above them. A grid's cells are taken at their pitch.
QStringList offCentreRows()
{
    QStringList found;
    for (QQuickItem* indicator : Items::Tree(*Stage::Instance().Root())) {
        QQuickItem* list = indicator->parentItem();
        if (indicator->objectName() != u"scrollIndicator" || !list || !isSeen(*list))
            continue;
        // Flickable.HorizontalFlick
        auto* content = list->property("contentItem").value<QQuickItem*>();
        if (!content || list->property("flickableDirection").toInt() == 1)
            continue;
        const qreal pitch = list->property("cellWidth").toReal();
        qreal left = std::numeric_limits<qreal>::max();
        qreal right = std::numeric_limits<qreal>::lowest();
        for (QQuickItem* row : content->childItems()) {
            if (!row->isVisible() || row->width() <= 0 || row->height() <= 0)
                continue;
            const qreal x = content->mapToItem(list, QPointF(row->x(), 0)).x();
            left = std::min(left, x);
            right = std::max(right, x + (pitch > 0 ? pitch : row->width()));
        }
        if (left <= right && std::abs(left - (list->width() - right)) > 2)
            found << u"%1 (%2 left, %3 right)"_s.arg(list->objectName())
                         .arg(qRound(left))
                         .arg(qRound(list->width() - right));
    }
    return found;
}

/// Page arrows that can be pressed beside a page count of "1 / 1": a list of one page has nowhere to turn to.
QStringList arrowsOfOnePage()
{
    static const QRegularExpression onePage(u"^\\s*1\\s*/\\s*1\\s*$"_s);
    QStringList found;
    for (QQuickItem* count : Items::Tree(*Stage::Instance().Root())) {
        if (!count->parentItem() || !isSeen(*count) || !onePage.match(count->property("text").toString()).hasMatch())
            continue;
        for (QQuickItem* arrow : count->parentItem()->childItems())
            if (Items::DerivesFrom(*arrow, "IconButton") && arrow->isEnabled() && isSeen(*arrow))
                found << arrow->objectName();
    }
    return found;
}

/// Balloons whose bodies stand nearer a screen's side, top or foot than the theme's margin. One under a writing frame
/// is not held to it at the foot: under a tablet's frame there is no such room for the library button's balloon nor
/// for a hook's pointer.
QStringList balloonsAtEdges()
{
    const QRectF screen = onScreen(*Stage::Instance().Root());
    const qreal margin = Theme::margin * screen.width() / Camera::PANEL_WIDTH;
    const QRectF inside = screen.adjusted(margin - 1, margin - 1, 1 - margin, 1 - margin);
    QList<QRectF> frames;
    for (const QQuickItem* item : Items::Tree(*Stage::Instance().Root())) {
        if (item->objectName() == u"writingSquare" && isSeen(*item))
            frames << onScreen(*item);
    }
    // Under a writing frame, where a tablet leaves no more room, the frame's hints and the library button's tip keep
    // the margin from the screen's sides only: they may reach down to its foot.
    static const QStringList UNDER_FRAMES{u"hintMessage"_s, u"ADD_TO_LIBRARY_SUGGESTION"_s};
    QStringList found;
    for (const QQuickItem* item : Items::Tree(*Stage::Instance().Root())) {
        const bool isTutorial = item->objectName() == u"tutorialBalloon";
        if ((!isTutorial && !isBalloonShape(*item)) || !isSeen(*item))
            continue;
        QRectF body = isTutorial ? onScreen(*item).adjusted(1, 1, -1, -1) : bodyOf(*item);
        if (UNDER_FRAMES.contains(item->objectName()) &&
            std::ranges::any_of(frames, [&](const QRectF& frame) { return body.top() >= frame.bottom(); }))
            body.setBottom(std::min(body.bottom(), inside.bottom()));
        if (!inside.contains(body))
            found << u"%1 %2 at %3,%4 %5x%6"_s.arg(item->objectName(), item->parentItem()->objectName())
                         .arg(body.left())
                         .arg(body.top())
                         .arg(body.width())
                         .arg(body.height());
    }
    return found;
}

} // namespace

ScreenTour::ScreenTour()
{
    const QString tour = qEnvironmentVariable("TESSARO_TOUR", u"ja-phone"_s);
    const QString device = tour.section(u'-', 1);
    if (!DEVICES.contains(device))
        throw std::runtime_error("TESSARO_TOUR is (ja|en)-(phone|tall|tablet).");
    StartLanguage = tour.startsWith(u"ja") ? Language::Jp : Language::En;
    Options.Engine.ScreenPixels = DEVICES[device];
    folder = TestProcess::BuildPath(u"screens/"_s + tour);
    QDir().mkpath(folder);
}

void ScreenTour::Shoot(const QString& name, float settleSeconds)
{
    RunFor(settleSeconds);
    EXPECT_TRUE(Picture().save(folder + u'/' + name + u".png"_s));
    // What no picture may show, each with how it is reported.
    const std::pair<QStringList (*)(), const char*> rules[] = {
        {smallTexts, "has text below the small size"},
        {coveringBalloons, "has a balloon over the writing"},
        {crampedSentences, "has a sentence that leaves its plate"},
        {crowdedReadings, "has a reading over another cell or reading"},
        {needlessLines, "has a sentence on lines that would fit one line at a larger size"},
        {coveringTutorials,
         "has a tutorial over what it explains, a tail across a text or a sliver of a control beside it"},
        {barsUnderCards, "has a card across the home's bar"},
        {headersUnderCards, "has a card across the home's header"},
        {screenHeadersUnderCards, "has a card across a screen's header"},
        {crowdedBeads, "has the beads against the frame or its buttons"},
        {listsShortOfCards, "has a list that stops short of its card's foot"},
        {loosePlates, "has a reading's plate taller than its reading"},
        {balloonTexts, "has a balloon's text at another size, or a comment over its ink"},
        {straddlingBalloons, "has a balloon across a frame"},
        {balloonsAtEdges, "has a balloon within the margin of the screen's edge"},
        {unbalancedMessages, "has a dialog's text in unbalanced lines"},
        {hangingSentences, "has a dialog's line that ends on a sentence's first words"},
        {raggedColumns, "has a page's line that ends short inside a sentence"},
        {raisedOutOfReach, "has a round button out of reach on a disc or in a ring"},
        {arrowsOfOnePage, "turns the page of a list of one"},
        {brokenButtonRows, "has buttons of one row whose faces stand at other heights"},
        {barePages, "has a dialog as a bare page that would fit as a card"},
        {looseSheets, "has a sheet taller than its rows"},
        {rowsUnderIndicators, "has a list's rows in its scroll indicator's gutter"},
        {offCentreRows, "has a list's rows off the centre of its width"},
    };
    for (const auto& [faults, says] : rules)
        EXPECT_THAT(faults(), testing::IsEmpty()) << name.toStdString() << ' ' << says;
}

int ScreenTour::ShootTutorial(const QString& name)
{
    int steps = 0;
    for (RunFor(0.6f); IsVisible(u"tutorial"_s); RunFor(0.3f)) {
        Shoot(u"%1-%2"_s.arg(name).arg(++steps), 0.4f);
        Tap(u"tutorial"_s);
    }
    EXPECT_GT(steps, 0) << name.toStdString() << " shows no tutorial";
    return steps;
}
