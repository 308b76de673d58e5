#include "core/CoreServices.h"
#include "engine/rig/RigView.h"
#include "tests/support/EngineTest.h"
#include "ui/avatar/AvatarDisplayUi.h"

#include <QPainter>
#include <benchmark/benchmark.h>

/// What a list pays when a row comes into sight: dressing an avatar from its strings and painting it, at a given span.
static void AvatarRow(benchmark::State& state)
{
    const QTemporaryDir profile;
    const EngineServices engine(TestEngineOptions(profile));
    const CoreServices core;
    AvatarDisplayUi avatar;
    const auto span = static_cast<int>(state.range());
    QImage texture(QSize(span, span) * 1.25, QImage::Format_ARGB32_Premultiplied);
    RigView view;
    view.setSize(texture.size());
    view.setProperty("span", span);
    view.SetOf(&avatar);

    int row = 0;
    for ([[maybe_unused]] auto iteration : state) {
        avatar.setProperty("parts", u"2:HairGirl0%1,3:EyeGirl04,6:GlassesNormal02"_s.arg(1 + row++ % 9));
        view.ensurePolished();
        texture.fill(Qt::transparent);
        QPainter painter(&texture);
        painter.setRenderHint(QPainter::Antialiasing);
        view.paint(&painter);
    }
}
BENCHMARK(AvatarRow)->Arg(120)->Arg(260)->Unit(benchmark::kMillisecond);
