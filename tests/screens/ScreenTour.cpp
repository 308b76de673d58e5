#include "tests/screens/ScreenTour.h"

#include "engine/look/Theme.h"
#include "engine/view/Items.h"
#include "engine/view/Stage.h"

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

/// The texts on screen that are drawn below the small text size, as they are drawn, fitted or not. Icons are glyphs,
/// not text, and a sentence's readings follow the size of its letters.
QStringList smallTexts()
{
    QStringList found;
    for (const QQuickItem* item : Items::Tree(*Stage::Instance().Root())) {
        if (!item->inherits("QQuickText") || item->objectName() == u"yomigana" || !isSeen(*item))
            continue;
        const QString text = item->property("text").toString();
        if (text.trimmed().isEmpty() || item->property("font").value<QFont>().family() == Theme::iconFont)
            continue;
        const int size = item->property("fontInfo").value<QJSValue>().property(u"pixelSize"_s).toInt();
        if (size < Theme::textSmall)
            found << u"%1 (%2)"_s.arg(text.left(40)).arg(size);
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
}
