#include "tests/screens/ScreenTour.h"

#include "engine/look/Theme.h"
#include "engine/view/Items.h"
#include "engine/view/Stage.h"
#include "ui/sentence/LayoutLetterWithYomigana.h"

#include <QJSValue>
#include <QQuickItem>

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

/// The texts on screen that are drawn below the small text size, as they are drawn, fitted or not. Icons are glyphs,
/// not text.
QStringList smallTexts()
{
    QStringList found;
    for (const QQuickItem* item : Items::Tree(*Stage::Instance().Root())) {
        if (!item->inherits("QQuickText") || !isSeen(*item))
            continue;
        const QString text = item->property("text").toString();
        if (text.trimmed().isEmpty() || item->property("font").value<QFont>().family() == Theme::iconFont)
            continue;
        const int size = item->property("fontInfo").value<QJSValue>().property(u"pixelSize"_s).toInt();
        if (size < (item->objectName() == u"yomigana" ? smallestReading(*item) : Theme::textSmall))
            found << u"%1 (%2)"_s.arg(text.left(40)).arg(size);
    }
    return found;
}

QRectF onScreen(const QQuickItem& item)
{
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

/// The balloons and meanings that lie over a writing frame's paper, which they would hide. A balloon that points at the
/// writing keeps off the sentence too; those that point at the sentence or at a button by it may rest on its rim.
QStringList coveringBalloons()
{
    QList<QPair<QString, QRectF>> covered;
    QList<const QQuickItem*> balloons;
    for (const QQuickItem* item : Items::Tree(*Stage::Instance().Root())) {
        if (!isSeen(*item))
            continue;
        const QString name = item->objectName();
        if (name == u"writingSquare") {
            // The paper reaches a 48th of the side beyond the square.
            const QRectF square = onScreen(*item);
            const qreal margin = square.width() / 48;
            covered.append({u"frame"_s, square.adjusted(-margin, -margin, margin, margin)});
        } else if (name == u"plate") {
            covered.append({name, onScreen(*item)});
        } else if (name == u"translation" ||
                   QString::fromLatin1(item->metaObject()->className()).startsWith(u"Balloon")) {
            balloons << item;
        }
    }
    QStringList found;
    for (const QQuickItem* balloon : balloons) {
        // A balloon's tail may reach over what it points at; its body may not. A meaning hangs from its plate.
        const QRectF whole = onScreen(*balloon);
        const qreal tail = balloon->property("tailLength").toReal() * whole.height() / balloon->height();
        const bool isTailUp = balloon->property("tailUp").toBool();
        const QRectF rect = whole.adjusted(1, 1 + (isTailUp ? tail : 0), -1, -1 - (isTailUp ? 0 : tail));
        for (const auto& [what, area] : covered) {
            if (rect.intersects(area) && (what == u"frame" || balloon->objectName() == u"hintMessage"))
                found << u"%1 %2 over the %3"_s.arg(balloon->objectName(), balloon->parentItem()->objectName(), what);
        }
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
    EXPECT_THAT(smallTexts(), testing::IsEmpty()) << name.toStdString() << " has text below the small size";
    EXPECT_THAT(coveringBalloons(), testing::IsEmpty()) << name.toStdString() << " has a balloon over the writing";
}
