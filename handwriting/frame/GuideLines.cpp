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
    // Each line is one ribbon that has its dashes in its texture: a frame has over two hundred dashes, and a software
    // renderer pays for the triangles of every one.
    static const QString DASH = u"Effects/guide_dash.svg"_s;
    static const QSizeF dashPicture = Drawing::TexturePicture(DASH).size();
    const float dashLength = side / static_cast<float>(dashesPerLine);
    const RibbonStyle style{.StartColor = Rgba::From(Theme::ink).Faded(opacity),
                            .Texture = DASH,
                            .TileWidth = dashLength * static_cast<float>(dashPicture.height() / dashPicture.width()),
                            .Head = RibbonCap::Flat,
                            .Tail = RibbonCap::Flat};
    for (const auto& [from, to] : LINES)
        drawing.Add(InkOrder::GUIDE_LINES, {{center + from * (side / 2), width}, {center + to * (side / 2), width}},
                    style);
}
