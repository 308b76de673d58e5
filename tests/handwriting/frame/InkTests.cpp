#include "core/MenuStringManager.h"
#include "core/tools/ToolManager.h"
#include "engine/Random.h"
#include "engine/draw/Ribbon.h"
#include "engine/look/Theme.h"
#include "engine/storage/Resources.h"
#include "handwriting/ink/DrawnPath.h"
#include "handwriting/ink/PenTexture.h"
#include "tests/harness/GameTest.h"

#include <QImageReader>
#include <set>

namespace {

bool covers(const Mesh& mesh, Vec2 point)
{
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        QPolygonF triangle;
        for (const Mesh::Index index : std::span(mesh.Indices).subspan(i, 3))
            triangle.append({mesh.Vertices[index].Position.x, mesh.Vertices[index].Position.y});
        if (triangle.containsPoint({point.x, point.y}, Qt::OddEvenFill))
            return true;
    }
    return false;
}

/// How much of the line through `at` along `direction` the mesh covers, within `reach` units either side.
float coverage(const Mesh& mesh, Vec2 at, Vec2 direction, float reach = 3)
{
    constexpr float STEP = 0.01f;
    int covered = 0;
    for (float t = -reach; t <= reach; t += STEP)
        covered += covers(mesh, at + direction * t) ? 1 : 0;
    return static_cast<float>(covered) * STEP;
}

} // namespace

TEST(Ribbon, HasNeitherSpikesNorGapsHoweverSharplyItTurns)
{
    constexpr float PIXEL = 0.02f;
    for (const Vec2 end : {Vec2{4, 0}, Vec2{4, 1}, Vec2{2, 2}, Vec2{2, -2}, Vec2{0, 0.1f}, Vec2{0, 0}, Vec2{2, 0}}) {
        SCOPED_TRACE(testing::Message() << "to " << end.x << ", " << end.y);
        const RibbonPath path{{{0, 0}, 1}, {{2, 0}, 1}, {{2, 0}, 1}, {end, 1}};
        Mesh mesh;
        TessellateRibbon(path, {}, PIXEL, 0, mesh);

        for (const Mesh::Vertex& vertex : mesh.Vertices) {
            const auto reach = [&](const RibbonPoint& point) { return Distance(point.Position, vertex.Position); };
            EXPECT_LE(std::ranges::min(path | std::views::transform(reach)), 0.5f + PIXEL);
        }
        for (const RibbonPoint& point : path) {
            for (int step = 0; step < 24; ++step) {
                const float angle = 0.01f + 0.27f * static_cast<float>(step);
                EXPECT_TRUE(covers(mesh, point.Position + Vec2{std::cos(angle), std::sin(angle)} * 0.46f));
            }
        }
    }
}

TEST(Ribbon, SimplifyingKeepsCornersAndChangesOfWidth)
{
    const RibbonPath path{{{0, 0}, 1},    {{1, 0}, 1},    {{2, 0}, 1},   {{3, 0}, 0.8f},
                          {{4, 0}, 0.6f}, {{4, 1}, 0.6f}, {{4, 2}, 0.6f}};
    EXPECT_TRUE(std::ranges::equal(SimplifyPath(path), std::array<Vec2, 4>{{{0, 0}, {2, 0}, {4, 0}, {4, 2}}}, {},
                                   &RibbonPoint::Position));
}

TEST(PenTexture, StampsInTurnAndSparesTheHead)
{
    RandomSource random(1);
    PenTexture pen{.Sprites = {u"a"_s, u"b"_s}, .UseSpriteInRoundRobin = true, .SpriteInterval = 3};
    const auto stamps = [&] {
        QString row;
        for (int pointNo = 1; pointNo <= 12; ++pointNo)
            row += pen.ChooseStamp(pointNo, random).value_or(PenStamp{u"."_s}).Texture;
        return row;
    };
    EXPECT_EQ(stamps(), u"..b..a..b..a"_s);
    pen.SuppressTextureSpriteOnHeadZone = true;
    EXPECT_EQ(stamps(), u"...........a"_s);
}

TEST_F(GameTest, EveryPenAndPaperHasItsNameAndPictures)
{
    Boot();
    const QJsonObject styles = Resources::LoadJson(u"Pens/pen_styles"_s);
    QStringList pictures;
    for (const ToolTypeEntry& entry : ToolManager::Instance().GetToolTypeList(ToolCategory::Pen)) {
        EXPECT_TRUE(styles.contains(entry.Type)) << entry.Type.toStdString();
        const PenTexture pen = PenTexture::Load(entry.Type);
        pictures << pen.LineRendererMaterials << pen.LineRendererMaterialForHarai << pen.Sprites << pen.DotSprite
                 << u"PenIcons/%1.png"_s.arg(entry.Type);
        UiText(u"TOOL_"_s + entry.Type);
    }
    for (const ToolTypeEntry& entry : ToolManager::Instance().GetToolTypeList(ToolCategory::Paper)) {
        pictures << u"Papers/%1.svg"_s.arg(entry.Type) << u"PaperIcons/%1.svg"_s.arg(entry.Type);
        UiText(u"TOOL_"_s + entry.Type);
    }
    pictures.removeAll(QString());
    for (const QString& picture : pictures)
        EXPECT_TRUE(QImageReader(Resources::FilePath(picture)).size().isValid()) << picture.toStdString();
}

TEST_F(GameTest, EveryPenIconShowsItsInkUnderTheTool)
{
    Boot();
    // Halfway along the stroke that the icons are drawn with, where even a grainy or dry ink shows, and a corner that
    // nothing covers.
    const QPoint onStroke{2 * 73, 2 * 161};
    const QPoint corner{2, 2};
    for (const ToolTypeEntry& entry : ToolManager::Instance().GetToolTypeList(ToolCategory::Pen)) {
        SCOPED_TRACE(entry.Type.toStdString());
        const QImage icon(Resources::FilePath(u"PenIcons/%1.png"_s.arg(entry.Type)));
        ASSERT_FALSE(icon.isNull());
        EXPECT_GT(qAlpha(icon.pixel(onStroke)), 64);
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0);
    }
}

TEST_F(GameTest, SolderPoolsWhereTheLineStartsBendsAndStops)
{
    Boot();
    const auto pen = std::make_shared<const PenTexture>(PenTexture{.IsContinuous = true, .JointSprite = u"pool"_s});
    const auto segment = [](std::initializer_list<Vec2> points, const DrawnSegment* previous = nullptr) {
        DrawnSegment drawn;
        if (previous)
            drawn.JoinTo(*previous);
        for (const Vec2 point : points)
            drawn.AddPoint({.Position = point, .Reference = point, .PenWidth = 0.5f});
        return drawn;
    };
    const auto pools = [](const Graphic& ink) {
        Drawing drawing(0.01f);
        ink.DrawWithChildren(drawing);
        std::vector<std::pair<float, float>> centers;
        const auto found = drawing.Meshes().find({InkOrder::STAMPS, u"pool"_s});
        if (found == drawing.Meshes().end())
            return centers;
        const std::vector<Mesh::Vertex>& corners = found->second.Vertices;
        for (std::size_t i = 0; i + 3 < corners.size(); i += 4) {
            const Vec2 center = (corners[i].Position + corners[i + 3].Position) / 2;
            centers.emplace_back(std::round(center.x), std::round(center.y));
        }
        std::ranges::sort(centers);
        return centers;
    };

    RandomSource decoration(1);
    Graphic ink(nullptr);
    const DrawnSegment across = segment({{0, 0}, {2, 0}, {4, 0}});
    auto* first = new DrawnPath(&ink, pen, {}, 0, decoration);
    first->Show(across);
    EXPECT_EQ(pools(ink), (std::vector<std::pair<float, float>>{{0, 0}, {4, 0}}));

    // A corner: the pool at the end of the first segment becomes the one where the line bends.
    auto* second = new DrawnPath(&ink, pen, {}, 0, decoration);
    first->ContinueWith(second);
    second->Show(segment({{4, -2}, {4, -4}}, &across));
    EXPECT_EQ(pools(ink), (std::vector<std::pair<float, float>>{{0, 0}, {4, -4}, {4, 0}}));
}

TEST_F(GameTest, AnExtrudedPenStandsOnOneUnbrokenSide)
{
    Boot();
    const auto pen = std::make_shared<const PenTexture>(PenTexture::Load(u"Orange3dPen"_s));
    // The side is solid; a shadow beyond it is not part of it.
    const auto reach = [](const PenBackLine& line) { return line.Color.a < 1 ? 0 : line.Offset.Length(); };
    const PenBackLine side = std::ranges::max(pen->BackLines, {}, reach);
    ASSERT_GT(side.Offset.Length(), 0.1f);

    RandomSource decoration(1);
    Graphic ink(nullptr);
    DrawnSegment drawn;
    for (const Vec2 point : {Vec2{0, 0}, Vec2{2, 0}, Vec2{4, 0}})
        drawn.AddPoint({.Position = point, .Reference = point, .PenWidth = 0.5f});
    (new DrawnPath(&ink, pen, {}, 0, decoration))->Show(drawn);
    Drawing drawing(0.01f);
    ink.DrawWithChildren(drawing);
    const auto behind = [&](Vec2 point) {
        for (const auto& [layer, mesh] : drawing.Meshes()) {
            if (layer.first < InkOrder::INK && covers(mesh, point))
                return true;
        }
        return false;
    };
    // The side leaves no paper showing between the line's lower edge and that of its farthest copy, along the line and
    // at its flat end, where copies too far apart would show steps.
    constexpr float INSIDE = 0.02f;
    const float width = 0.5f * INK_PER_PEN_WIDTH * pen->WidthScale;
    for (const Vec2 edge : {Vec2{2, INSIDE - width / 2}, Vec2{INSIDE, INSIDE - width / 2}}) {
        for (int step = 0; step <= 20; ++step) {
            const float t = static_cast<float>(step) / 20;
            EXPECT_TRUE(behind(edge + side.Offset * t)) << edge.x << " " << t;
        }
    }
}

TEST_F(GameTest, TheHammerBeatsItsIronIntoLitAndShadedFacetsAndStrikesItsHead)
{
    // Lit and in shade as the paper's light and its ink, in the linear light of the screen.
    constexpr double LIT = 0.35;
    constexpr double SHADED = 0.06;
    Boot();
    const auto pen = std::make_shared<const PenTexture>(PenTexture::Load(u"Hammer"_s));
    ASSERT_EQ(pen->LineRendererMaterials.size(), 1);
    const QImage iron =
        QImage(Resources::FilePath(pen->LineRendererMaterials.front())).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(iron.isNull());
    const auto light = [&](int x, int y) {
        const auto linear = [](int byte) {
            const double c = byte / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        const QRgb pixel = iron.pixel(x, y);
        return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
    };
    // Along the line, a row across the middle of its upper face and one of its lower pass from lit facets to shaded
    // ones and back again at every width or so: a picture's width is about five of the line's. And no row of the bar
    // between its dark sides is lit all along, as a tube's sheen is.
    const int width = iron.width();
    const int height = iron.height();
    for (const int row : {height * 3 / 10, height * 6 / 10}) {
        SCOPED_TRACE(row);
        int changes = 0;
        std::optional<bool> last;
        for (int x = 0; x < width; ++x) {
            const double shown = light(x, row);
            if (shown > LIT || shown < SHADED) {
                changes += last && *last != (shown > LIT) ? 1 : 0;
                last = shown > LIT;
            }
        }
        EXPECT_GE(changes, 8);
    }
    for (int row = height / 16; row < height * 15 / 16; ++row) {
        int lit = 0;
        for (int x = 0; x < width; ++x)
            lit += light(x, row) > LIT ? 1 : 0;
        EXPECT_LT(lit, width * 3 / 4) << "a sheen along row " << row;
    }

    // Each kaku's head is struck: spread wider than the bar runs on.
    RandomSource decoration(1);
    DrawnSegment drawn;
    for (int i = 0; i <= 20; ++i) {
        const Vec2 point{0.4f * static_cast<float>(i), 0};
        drawn.AddPoint({.Position = point, .Reference = point, .PenWidth = 0.5f});
    }
    Graphic ink(nullptr);
    (new DrawnPath(&ink, pen, {}, 0, decoration))->Show(drawn);
    Drawing drawing(0.01f);
    ink.DrawWithChildren(drawing);
    const auto found =
        std::ranges::find_if(drawing.Meshes(), [](const auto& layer) { return layer.first.first == InkOrder::INK; });
    ASSERT_NE(found, drawing.Meshes().end());
    EXPECT_GT(coverage(found->second, {0.1f, 0}, {0, 1}), 1.15f * coverage(found->second, {4, 0}, {0, 1}));
}

TEST_F(GameTest, TheDefaultPenLaysABrushStroke)
{
    Boot();
    const auto pen = std::make_shared<const PenTexture>(PenTexture::Load(ToolManager::DEFAULT_PEN_TYPE_NAME));
    RandomSource decoration(1);
    // The model keeps the width even, so that all the shaping is the pen's.
    const auto draw = [&](Vec2 from, Vec2 to, bool isSweep, bool isDot) {
        DrawnSegment drawn;
        drawn.IsHaraiOrHane = isSweep;
        for (int i = 0; i <= 20; ++i) {
            const Vec2 point = Lerp(from, to, static_cast<float>(i) / 20);
            drawn.AddPoint({.Position = point, .Reference = point, .PenWidth = 0.5f});
        }
        Graphic ink(nullptr);
        auto* path = new DrawnPath(&ink, pen, {}, 0, decoration);
        path->SetIsDot(isDot);
        path->Show(drawn);
        Drawing drawing(0.01f);
        ink.DrawWithChildren(drawing);
        const auto found = drawing.Meshes().find({InkOrder::INK, QString()});
        return found == drawing.Meshes().end() ? Mesh() : found->second;
    };
    const Vec2 up{0, 1};

    // A stop: pressed at the head, thinning as it runs on, and ending round and nearly as wide as it began.
    const Mesh stop = draw({0, 0}, {8, 0}, false, false);
    const float head = coverage(stop, {0.4f, 0}, up);
    EXPECT_GT(head, 1.15f * coverage(stop, {4, 0}, up));
    EXPECT_GT(coverage(stop, {2, 0}, up), 1.05f * coverage(stop, {6, 0}, up));
    EXPECT_GT(coverage(stop, {7.8f, 0}, up), 0.6f * head);
    // Its head is slanted, reaching further back on its upper side than on its lower.
    const float reach = 0.5f * INK_PER_PEN_WIDTH * pen->WidthScale / 3;
    EXPECT_GT(coverage(stop, {0, reach}, {1, 0}), coverage(stop, {0, -reach}, {1, 0}) + 0.1f);

    // A sweep comes to a point.
    const Mesh sweep = draw({0, 0}, {8, 0}, true, false);
    EXPECT_LT(coverage(sweep, {7.8f, 0}, up), 0.25f * coverage(sweep, {0.4f, 0}, up));

    // A dot is a drop along the way it was drawn: longer than wide, and swelling from its tip to its round end.
    const Vec2 along = Vec2{1, -1}.Normalized();
    const Vec2 across = along.Perpendicular();
    const Mesh dot = draw({0, 0}, along * 1.2f, false, true);
    const float width = std::max({coverage(dot, along * 0.3f, across), coverage(dot, along * 0.6f, across),
                                  coverage(dot, along * 0.9f, across)});
    EXPECT_GT(coverage(dot, along * 0.6f, along), 1.3f * width);
    EXPECT_LT(coverage(dot, along * 0.15f, across), 0.75f * coverage(dot, along * 1.05f, across));
}

TEST_F(GameTest, AHookFlicksOutOfItsLineToAPoint)
{
    Boot();
    // An upright ending in a hook drawn short, a line of even width up to its corner at the origin.
    const Vec2 out = Vec2{-1, 0.6f}.Normalized();
    const Vec2 across = out.Perpendicular();
    for (const QString& name : {u"DefaultPen"_s, u"WritingBrush"_s, u"RedWritingBrush"_s, u"WritingBrushPro"_s}) {
        SCOPED_TRACE(name.toStdString());
        const auto pen = std::make_shared<const PenTexture>(PenTexture::Load(name));
        RandomSource decoration(1);
        Graphic ink(nullptr);
        DrawnSegment upright;
        for (int i = 0; i <= 20; ++i) {
            const Vec2 point{0, 8 - 0.4f * static_cast<float>(i)};
            upright.AddPoint({.Position = point, .Reference = point, .PenWidth = 0.5f});
        }
        DrawnSegment hook;
        hook.JoinTo(upright);
        hook.IsHaraiOrHane = true;
        for (int i = 1; i <= 6; ++i) {
            const Vec2 point = out * (0.15f * static_cast<float>(i));
            hook.AddPoint({.Position = point, .Reference = point, .PenWidth = 0.5f});
        }
        auto* line = new DrawnPath(&ink, pen, {}, 0, decoration);
        line->SetIsCarriedOn(true);
        line->Show(upright);
        auto* flick = new DrawnPath(&ink, pen, {}, 0, decoration);
        flick->SetIsHook(true);
        line->ContinueWith(flick);
        flick->Show(hook);
        Drawing drawing(0.01f);
        ink.DrawWithChildren(drawing);
        const Mesh mesh = [&] {
            Mesh all;
            for (const auto& [layer, part] : drawing.Meshes()) {
                if (layer.first != InkOrder::INK)
                    continue;
                const auto first = static_cast<Mesh::Index>(all.Vertices.size());
                all.Vertices.insert(all.Vertices.end(), part.Vertices.begin(), part.Vertices.end());
                for (const Mesh::Index index : part.Indices)
                    all.Indices.push_back(first + index);
            }
            return all;
        }();
        const float width = coverage(mesh, {0, 4}, {1, 0});
        // How wide the flick is, across it, as far out of the corner as this many of the line's widths.
        // Across it, as far as a width, not to the line.
        const auto wide = [&](float widths) { return coverage(mesh, out * (widths * width), across, width) / width; };
        float reach = 0;
        while (reach < 4 && wide(reach + 0.02f) > 0)
            reach += 0.02f;
        // Short as it was drawn, it reaches out of the line, half a width from the corner, by most of a width.
        EXPECT_GT(reach, 1.3f);
        EXPECT_LT(reach, 2.5f);
        // It closes to a point as a blade does, over its whole length, never running on as a thin sliver.
        EXPECT_GT(wide(0.7f * reach), 0.45f);
        EXPECT_LT(wide(0.95f * reach), 0.2f);
    }
}

TEST_F(GameTest, APenWhosePictureHasItsColoursIsTintedOnItsShapeInTheTintItself)
{
    Boot();
    // A rainbow's or a night sky's colours times a tint are a dark mud; a plain ink takes the tint itself.
    for (const QString& name : {u"Rainbow"_s, u"Firework"_s, u"Road"_s}) {
        SCOPED_TRACE(name.toStdString());
        const auto pen = std::make_shared<const PenTexture>(PenTexture::Load(name));
        RandomSource decoration(1);
        Graphic ink(nullptr);
        DrawnSegment drawn;
        for (int i = 0; i <= 20; ++i) {
            const Vec2 point{0.4f * static_cast<float>(i), 0};
            drawn.AddPoint({.Position = point, .Reference = point, .PenWidth = 0.5f});
        }
        auto* path = new DrawnPath(&ink, pen, {}, 0, decoration);
        path->Show(drawn);
        const auto colours = [&](int order, bool isPicture) {
            Drawing drawing(0.01f);
            ink.DrawWithChildren(drawing);
            std::set<std::array<int, 4>> shown;
            for (const auto& [layer, mesh] : drawing.Meshes()) {
                if (layer.first != order || layer.second.isEmpty() == isPicture)
                    continue;
                for (const Mesh::Vertex& vertex : mesh.Vertices) {
                    if (vertex.Color[3] > 0)
                        shown.insert({vertex.Color[0], vertex.Color[1], vertex.Color[2], vertex.Color[3]});
                }
            }
            return shown;
        };
        const std::set<std::array<int, 4>> own = colours(InkOrder::INK, true);
        ASSERT_FALSE(own.empty());
        path->Tint(Rgba::From(Theme::green), Theme::slowSeconds);
        RunFor(0.05f);
        // The picture keeps its colours, and over it, under the stamps, the stroke's shape is the theme's green.
        EXPECT_EQ(colours(InkOrder::INK, true), own);
        const QColor green = Theme::green;
        EXPECT_EQ(colours(InkOrder::STAMPS, false),
                  (std::set<std::array<int, 4>>{{green.red(), green.green(), green.blue(), 255}}));
        RunFor(1);
        EXPECT_TRUE(colours(InkOrder::STAMPS, false).empty());
    }
}
