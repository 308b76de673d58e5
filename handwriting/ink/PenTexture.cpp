/*
 * Turns a pen's entry in the JSON styles into a `PenTexture`, and makes the choices that vary
 * along a line. Loading goes through small readers that give a usable value for an absent key, so
 * a style need only name what sets it apart. The choosing methods read the loaded lists and draw
 * from the caller's random source, so the number and order of their draws affect what that source
 * gives next.
 */
#include "handwriting/ink/PenTexture.h"

#include "core/tools/ToolManager.h"
#include "engine/Random.h"
#include "engine/storage/Resources.h"

#include <QJsonArray>

namespace {

// `absent` is also given for a value of another type, such as a number written as a string.
float number(const QJsonValue& value, double absent = 0)
{
    return static_cast<float>(value.toDouble(absent));
}

/// "#RRGGBB" or "#RRGGBBAA"; white when absent.
Rgba color(const QJsonValue& value)
{
    constexpr int RGB_LENGTH = 7;
    const QString text = value.toString(u"#FFFFFF"_s);
    // The length counts the "#", so the rest is the alpha in hex: "#FF000080" leaves "80", which
    // is 128 / 255, about 0.5.
    const float alpha = text.size() > RGB_LENGTH ? text.mid(RGB_LENGTH).toInt(nullptr, 16) / 255.0f : 1;
    // The alpha is cut off first because `QColor` reads a nine-character name with the alpha in
    // front.
    return Rgba::From(QColor(text.left(RGB_LENGTH))).Faded(alpha);
}

QString picture(const QString& folder, const QJsonValue& name)
{
    // An empty path stands for no picture, which callers test with `isEmpty`.
    return name.isString() ? u"Pens/%1/%2.svg"_s.arg(folder, name.toString()) : QString();
}

QStringList pictures(const QString& folder, const QJsonValue& names)
{
    QStringList paths;
    for (const QJsonValue name : names.toArray())
        paths.append(picture(folder, name));
    return paths;
}

Vec2 offset(const QJsonValue& line)
{
    return {number(line[u"Offset"][u"x"]), number(line[u"Offset"][u"y"])};
}

std::vector<PenBackLine> backLines(const QJsonObject& style)
{
    std::vector<PenBackLine> lines;
    int ordersBehind = 0;
    for (const QString& key : {u"Outer1"_s, u"Outer2"_s, u"DropShadow"_s}) {
        // Counted even for an absent outline, so each key keeps its depth: a drop shadow is 3
        // behind with or without the outlines.
        ++ordersBehind;
        if (const QJsonValue line = style[key]; line.isObject())
            lines.push_back({color(line[u"Color"]), number(line[u"WidthOffset"]), offset(line), ordersBehind,
                             picture(u"Lines"_s, line[u"Texture"]), line[u"IsBed"].toBool()});
    }
    // The side of a ribbon that stands up from the paper, in place of a second outline: copies of the line, each a
    // step further towards the offset, close enough to merge into one face. Under them, the farthest copy a little
    // wider in the rim's colour draws the face's lower edge.
    if (const QJsonValue side = style[u"Extrusion"]; side.isObject()) {
        constexpr int ORDERS_BEHIND = 2;
        // At least one copy is laid, and the division below never meets 0.
        const int steps = std::max(1, side[u"Steps"].toInt());
        const Vec2 far = offset(side);
        const float width = number(side[u"WidthOffset"]);
        lines.push_back({color(side[u"RimColor"]), number(side[u"RimWidthOffset"]), far, ORDERS_BEHIND});
        // With 4 steps the copies lie at 0.25, 0.5, 0.75 and 1 of the offset, the last right over
        // the rim. The cast keeps the division from rounding down to 0.
        for (int step = 1; step <= steps; ++step)
            lines.push_back({color(side[u"Color"]), width, far * (static_cast<float>(step) / steps), ORDERS_BEHIND});
    }
    return lines;
}

} // namespace

PenTexture PenTexture::Load(const QString& name)
{
    const QJsonObject styles = Resources::LoadJson(u"Pens/pen_styles"_s);
    const QJsonObject style = styles[styles.contains(name) ? name : ToolManager::DEFAULT_PEN_TYPE_NAME].toObject();
    // Where 0 would not be neutral, the absent value is given: 1 for scales, and -1 for
    // `TileEnds`, since 0 is a real place in a tile. `SpriteInterval` is held to at least 1
    // because `ChooseStamp` divides by it.
    return {
        .WidthScale = number(style[u"WidthScale"], 1),
        .MinWidthRatio = number(style[u"MinWidthRatio"]),
        .HeadPress = number(style[u"HeadPress"]),
        .Waist = number(style[u"Waist"]),
        .TailPress = number(style[u"TailPress"]),
        .IsBrush = style[u"IsBrush"].toBool(),
        .HeadSlant = number(style[u"HeadSlant"]),
        .Thinning = number(style[u"Thinning"]),
        .HasFlatEnds = style[u"HasFlatEnds"].toBool(),
        .TileEnds = number(style[u"TileEnds"], -1),
        .HasMitredJoins = style[u"HasMitredJoins"].toBool(),
        .IsContinuous = style[u"IsContinuous"].toBool(),
        .CornerRadius = number(style[u"CornerRadius"]),
        .DotSprite = picture(u"Stamps"_s, style[u"DotSprite"]),
        .StrikesSparks = style[u"StrikesSparks"].toBool(),
        .JointSprite = picture(u"Stamps"_s, style[u"JointSprite"]),
        .LineRendererStartColor = color(style[u"LineRendererStartColor"]),
        .LineRendererEndColor = color(style[u"LineRendererEndColor"]),
        .LineRendererMaterials = pictures(u"Lines"_s, style[u"LineRendererMaterials"]),
        .LineRendererMaterialForHarai = picture(u"Lines"_s, style[u"LineRendererMaterialForHarai"]),
        .IsTextureStretched = style[u"LineRendererTextureMode"] == u"Stretch"_s,
        .BackLines = backLines(style),
        .Sprites = pictures(u"Stamps"_s, style[u"Sprites"]),
        .UseSpriteInRoundRobin = style[u"UseSpriteInRoundRobin"].toBool(),
        .SpriteInterval = std::max(1, style[u"SpriteInterval"].toInt()),
        .SuppressTextureSpriteOnHeadZone = style[u"SuppressTextureSpriteOnHeadZone"].toBool(),
        .IsRotationFixed = style[u"IsRotationFixed"].toBool(),
        .DoRandomXFlip = style[u"DoRandomXFlip"].toBool(),
        .DoRandomYFlip = style[u"DoRandomYFlip"].toBool(),
        .RandomScaleMin = number(style[u"RandomScaleMin"], 1),
        .RandomScaleMax = number(style[u"RandomScaleMax"], 1),
    };
}

QString PenTexture::ChooseMaterial(bool isHaraiOrHane, RandomSource& random) const
{
    // This comes first, so a pen with no ordinary materials gives a plain line even if it names
    // one for harai.
    if (LineRendererMaterials.isEmpty())
        return {};
    if (isHaraiOrHane && !LineRendererMaterialForHarai.isEmpty())
        return LineRendererMaterialForHarai;
    return random.Pick(LineRendererMaterials);
}

std::optional<PenStamp> PenTexture::ChooseStamp(int pointNo, RandomSource& random) const
{
    // Points count from 1, so with a head zone of 10 the points 1 to 9 stay bare and point 10 may
    // be stamped.
    if (Sprites.isEmpty() || (SuppressTextureSpriteOnHeadZone && pointNo < HEAD_ZONE_POINT_COUNT))
        return std::nullopt;
    if (UseSpriteInRoundRobin && pointNo % SpriteInterval != 0)
        return std::nullopt;
    // With an interval of 3 and two sprites, points 3, 6 and 9 take sprites 1, 0 and 1. Outside
    // round robin the interval is not used, and each point past the head zone gets a random
    // sprite.
    const QString texture =
        UseSpriteInRoundRobin ? Sprites[pointNo / SpriteInterval % Sprites.size()] : random.Pick(Sprites);
    // A flip that is not allowed takes no draw from the random source.
    const auto flip = [&](bool isAllowed) { return isAllowed && random.Chance(50) ? -1.0f : 1.0f; };
    const Vec2 mirror{flip(DoRandomXFlip), flip(DoRandomYFlip)};
    // One random size serves both axes, so the picture keeps its proportions.
    return PenStamp{texture, mirror * random.Range(RandomScaleMin, RandomScaleMax)};
}
