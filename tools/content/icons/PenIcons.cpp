#include "tools/content/icons/PenIcons.h"

#include "engine/Random.h"
#include "engine/scene/FrameClock.h"
#include "engine/storage/Resources.h"
#include "handwriting/ink/DrawnPath.h"
#include "tools/content/icons/InkCanvas.h"

#include <QBuffer>
#include <QHash>
#include <QJsonArray>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace content {

namespace {

/// The tools' pictures are drawn in a box this wide; the icon has twice its pixels, for a large shop on a tablet.
constexpr float BOX = 256;
constexpr int ICON_PIXELS = 512;
constexpr float PIXELS_PER_BOX_UNIT = ICON_PIXELS / BOX;

/// The stroke runs down from the upper left and ends under the tool's tip, at (160, 206) of the box.
constexpr std::array<Vec2, 4> STROKE{{{36, 118}, {150, 60}, {-20, 262}, {160, 206}}};
/// As wide as the tools' pictures expect, for a pen that widens nothing.
constexpr float INK_WIDTH = 24;
/// The game's ink is made for strokes about this wide, in its own units (see DrawnPath).
constexpr float TYPICAL_INK_WIDTH = 0.95f;
/// Pen width over the width of ink, as in the letter models.
constexpr float PEN_WIDTH = TYPICAL_INK_WIDTH / INK_PER_PEN_WIDTH;
/// In play, gates and stamps are about one pen width apart.
constexpr float GATE_STEP = PEN_WIDTH;
/// The share of the stroke over which it eases off, as a stroke lifted from the paper does.
constexpr float TAIL_SHARE = 0.25f;
constexpr float TAIL_WIDTH = 0.55f;

Vec2 onStroke(float t)
{
    const float s = 1 - t;
    return STROKE[0] * (s * s * s) + STROKE[1] * (3 * s * s * t) + STROKE[2] * (3 * s * t * t) +
           STROKE[3] * (t * t * t);
}

/// The stroke as the judge would hand it over: a point for every gate, in units where ink is of its usual width.
DrawnSegment sampleStroke(float unitsPerPixel)
{
    constexpr int FINE_STEPS = 400;
    std::vector<Vec2> fine;
    for (int i = 0; i <= FINE_STEPS; ++i) {
        const Vec2 box = onStroke(static_cast<float>(i) / FINE_STEPS);
        fine.push_back(Vec2{box.x, BOX - box.y} * (PIXELS_PER_BOX_UNIT * unitsPerPixel));
    }
    float length = 0;
    for (std::size_t i = 1; i < fine.size(); ++i)
        length += Distance(fine[i - 1], fine[i]);

    DrawnSegment segment;
    const auto add = [&](Vec2 position, float along) {
        const float tail = std::clamp((along / length - (1 - TAIL_SHARE)) / TAIL_SHARE, 0.0f, 1.0f);
        const float width = PEN_WIDTH * Lerp(1.0f, TAIL_WIDTH, tail * tail);
        segment.AddPoint({.Position = position, .Reference = position, .PenWidth = width});
    };
    add(fine.front(), 0);
    float along = 0;
    float nextGate = GATE_STEP;
    for (std::size_t i = 1; i < fine.size(); ++i) {
        along += Distance(fine[i - 1], fine[i]);
        if (along >= nextGate || i + 1 == fine.size()) {
            add(fine[i], along);
            nextGate += GATE_STEP;
        }
    }
    return segment;
}

QImage drawIcon(const QString& pen, const QByteArray& tool)
{
    // One unit of the ink's world is this many pixels of the icon.
    const float scale = INK_WIDTH * PIXELS_PER_BOX_UNIT / TYPICAL_INK_WIDTH;
    RandomSource decoration(qHash(pen));
    Graphic root(nullptr);
    auto* path = new DrawnPath(&root, std::make_shared<const PenTexture>(PenTexture::Load(pen)), {.Scale = scale},
                               GATE_STEP, decoration);
    path->Show(sampleStroke(1 / scale));
    Drawing drawing(1);
    root.DrawWithChildren(drawing);

    InkCanvas canvas({ICON_PIXELS, ICON_PIXELS});
    canvas.Paint(drawing);
    QImage icon = canvas.Picture();
    QPainter painter(&icon);
    QSvgRenderer(tool).render(&painter, QRectF(0, 0, ICON_PIXELS, ICON_PIXELS));
    return icon;
}

/// The picture with its colours left out: two tools with the same drawing are one design in two colours.
QByteArray drawingOf(const QByteArray& tool)
{
    static const QRegularExpression COLOUR(u"#[0-9A-Fa-f]{3,8}\\b"_s);
    return QString::fromUtf8(tool).remove(COLOUR).simplified().toUtf8();
}

} // namespace

void DrawPenIcons(Step& step)
{
    if (!Resources::Mount()) {
        step.Fail(u"share/tessaro"_s, u"no packs to draw the ink from"_s);
        return;
    }
    // The ink lives on the game's clock, which stands still here.
    const FrameClock clock(FrameClock::Mode::Manual);
    const QJsonArray pens = Resources::LoadJson(u"Common/pen_types"_s)[u"ToolTypeEntries"].toArray();
    // Each pen is its own design, so its picture is more than another's recoloured.
    QHash<QByteArray, QString> drawings;
    for (const QJsonValue entry : pens) {
        const QString pen = entry[u"Type"].toString();
        const QString source = u"data/pen_icons/%1.svg"_s.arg(pen);
        const QByteArray tool = step.Read(source);
        if (tool.isEmpty())
            continue;
        if (!QSvgRenderer(tool).isValid()) {
            step.Fail(source, u"not a picture that can be drawn"_s);
            continue;
        }
        const QByteArray drawing = drawingOf(tool);
        if (const auto same = drawings.constFind(drawing); same != drawings.cend())
            step.Fail(source, u"the same drawing as %1 in other colours"_s.arg(*same));
        else
            drawings.insert(drawing, pen);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        drawIcon(pen, tool).save(&buffer, "PNG");
        step.Write(u"PenIcons/%1.png"_s.arg(pen), png);
    }
}

} // namespace content
