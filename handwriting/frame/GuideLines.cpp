#include "handwriting/frame/GuideLines.h"

#include "engine/look/Theme.h"
#include "handwriting/ink/InkMetrics.h"

namespace {

constexpr float LINE_WIDTH = 0.075f;
constexpr float MIN_LINE_WIDTH = LINE_WIDTH / 3;

/// From and to, in half sides of the square.
constexpr std::array<std::pair<Vec2, Vec2>, 6> LINES{{
    {{-1, 1}, {1, 1}},
    {{1, 1}, {1, -1}},
    {{1, -1}, {-1, -1}},
    {{-1, -1}, {-1, 1}},
    {{0, 1}, {0, -1}},
    {{-1, 0}, {1, 0}},
}};

} // namespace

bool GuideLines::SuitPaper(const QString& paperType)
{
    return !QStringList{u"Frame01"_s, u"Frame02"_s, u"Frame03"_s, u"Notebook"_s}.contains(paperType);
}

GuideLines::GuideLines(DrawSurface* surface, int dashesPerLine)
    : Graphic(surface), center(surface->Center), side(surface->Side), dashesPerLine(dashesPerLine)
{
}

void GuideLines::SetLook(float newOpacity, float frameScale)
{
    opacity = newOpacity;
    width = frameScale > 0 ? std::max(LINE_WIDTH, MIN_LINE_WIDTH / frameScale) : 0;
    emit redrawWanted();
}

void GuideLines::Draw(Drawing& drawing) const
{
    const RibbonStyle style{
        .StartColor = Rgba::From(Theme::ink).Faded(opacity), .Head = RibbonCap::Flat, .Tail = RibbonCap::Flat};
    RibbonPath dash(2, {{}, width});
    for (const auto& [from, to] : LINES) {
        const auto at = [&, from = from, to = to](float dashes) {
            return center + Lerp(from, to, dashes / static_cast<float>(dashesPerLine)) * (side / 2);
        };
        for (int i = 0; i < dashesPerLine; ++i) {
            dash.front().Position = at(static_cast<float>(i) + 0.25f);
            dash.back().Position = at(static_cast<float>(i) + 0.75f);
            drawing.Add(InkOrder::GUIDE_LINES, dash, style);
        }
    }
}
