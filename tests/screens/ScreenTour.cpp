#include "tests/screens/ScreenTour.h"

namespace {
const QHash<QString, QSize> DEVICES{{u"phone"_s, {540, 960}}, {u"tall"_s, {540, 1200}}, {u"tablet"_s, {768, 1024}}};
}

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
}
