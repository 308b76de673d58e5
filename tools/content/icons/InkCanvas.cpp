/*
 * A small software rasterizer. Each mesh of a drawing is taken with its texture, which is first
 * halved down to a single pixel, and its triangles are blended one after another into a
 * premultiplied picture. For each triangle one texture level is chosen, then every covered pixel
 * gets its colour and texture position from the three corners. Later triangles lie over earlier
 * ones, so the order of the meshes matters.
 */
#include "tools/content/icons/InkCanvas.h"

#include <cmath>

namespace content {

namespace {

// Channels run from 0 to 1. Pixels of premultiplied pictures are taken over as they are, with the
// alpha already in r, g and b.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

Color fromPixel(QRgb pixel)
{
    return {static_cast<float>(qRed(pixel)) / 255, static_cast<float>(qGreen(pixel)) / 255,
            static_cast<float>(qBlue(pixel)) / 255, static_cast<float>(qAlpha(pixel)) / 255};
}

QRgb toPixel(const Color& color)
{
    const auto byte = [](float channel) {
        // Sums of shares can stray a little outside 0 to 1, and an unclamped channel would spoil
        // its neighbours when packed.
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    return qRgba(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

} // namespace

/// A picture and its halvings, as the game's textures have mipmaps. Across a ribbon the texture ends at its edges;
/// along it, it repeats.
struct InkCanvas::Texture {
    explicit Texture(const QImage& full)
    {
        levels.push_back(full.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        while (levels.back().width() > 1 || levels.back().height() > 1) {
            const QImage& last = levels.back();
            // An 8 by 2 picture goes on to 4 by 1, 2 by 1 and 1 by 1. `last` points into the
            // growing vector, but the scaled copy is finished before the vector can move.
            levels.push_back(last.scaled(std::max(1, last.width() / 2), std::max(1, last.height() / 2),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }

    /// Bilinear, from the level whose texels are nearest to `texelsPerPixel` of the full picture.
    Color Sample(Vec2 uv, int level) const
    {
        const QImage& image = levels[static_cast<std::size_t>(level)];
        // Texel centres lie at halves. At width 4, a position of 0.5 becomes 1.5, halfway between
        // texels 1 and 2.
        const float x = uv.x * static_cast<float>(image.width()) - 0.5f;
        const float y = uv.y * static_cast<float>(image.height()) - 0.5f;
        const float x0 = std::floor(x);
        const float y0 = std::floor(y);
        const float fx = x - x0;
        const float fy = y - y0;
        const auto texel = [&](float column, float row) {
            const int width = image.width();
            // The remainder of a negative number is negative in C++, so the width is added and the
            // remainder taken again: column -1 of 4 becomes 3.
            const int wrapped = ((static_cast<int>(column) % width) + width) % width;
            const int clamped = std::clamp(static_cast<int>(row), 0, image.height() - 1);
            return fromPixel(reinterpret_cast<const QRgb*>(image.constScanLine(clamped))[wrapped]);
        };
        const auto mix = [](const Color& a, const Color& b, float t) {
            return Color{Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
        };
        return mix(mix(texel(x0, y0), texel(x0 + 1, y0), fx), mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx), fy);
    }

    // Each level halves the scale, so 4 texels per pixel give level 2. Enlarged textures stay at
    // level 0, and the smallest level serves all that lies beyond it.
    int LevelFor(float texelsPerPixel) const
    {
        const int level = static_cast<int>(std::lround(std::log2(std::max(texelsPerPixel, 1.0f))));
        return std::clamp(level, 0, static_cast<int>(levels.size()) - 1);
    }

    QSize Size() const { return levels.front().size(); }

    std::vector<QImage> levels;
};

InkCanvas::InkCanvas(QSize size) : picture(size, QImage::Format_ARGB32_Premultiplied)
{
    // A new QImage holds arbitrary pixels until it is filled.
    picture.fill(Qt::transparent);
}

void InkCanvas::Paint(const Drawing& drawing)
{
    for (const auto& [layer, mesh] : drawing.Meshes()) {
        const Texture texture(Drawing::TexturePicture(layer.second).toImage());
        for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3)
            paintTriangle(mesh, std::span(mesh.Indices).subspan(i, 3), texture);
    }
}

// Tests the centre of each pixel in the triangle's bounding box against the three edges. The same
// edge values, divided by the area, are the corners' shares in the pixel.
void InkCanvas::paintTriangle(const Mesh& mesh, std::span<const Mesh::Index> corners, const Texture& texture)
{
    std::array<const Mesh::Vertex*, 3> vertex{&mesh.Vertices[corners[0]], &mesh.Vertices[corners[1]],
                                              &mesh.Vertices[corners[2]]};
    const float height = static_cast<float>(picture.height());
    std::array<Vec2, 3> at{};
    for (std::size_t k = 0; k < 3; ++k)
        at[k] = {vertex[k]->Position.x, height - vertex[k]->Position.y};
    // Twice the signed area of a, b and p; the sign tells on which side of the line from a to b
    // the point lies.
    const auto edge = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    float area = edge(at[0], at[1], at[2]);
    // A triangle without area covers nothing, and the shares below divide by the area.
    if (std::abs(area) < 1e-6f)
        return;
    // Swapping two corners makes the area positive, so that inside means positive for all three
    // edges. Positions and vertices must be swapped together, or colours and texture would move to
    // the wrong corner.
    if (area < 0) {
        std::swap(at[1], at[2]);
        std::swap(vertex[1], vertex[2]);
        area = -area;
    }

    // As many texels of the full picture as the triangle gives each of its pixels.
    const QSize size = texture.Size();
    const auto texelAt = [&](std::size_t k) {
        return Vec2{vertex[k]->Uv.x * static_cast<float>(size.width()),
                    vertex[k]->Uv.y * static_cast<float>(size.height())};
    };
    const float texelArea = std::abs(edge(texelAt(0), texelAt(1), texelAt(2)));
    // Both areas are doubled, so the factor cancels out. The root turns an area ratio into a
    // length ratio: 16 texels to a pixel are 4 along each side, which is level 2.
    const int level = texture.LevelFor(std::sqrt(texelArea / area));

    const std::array<Color, 3> colors{
        fromPixel(qRgba(vertex[0]->Color[0], vertex[0]->Color[1], vertex[0]->Color[2], vertex[0]->Color[3])),
        fromPixel(qRgba(vertex[1]->Color[0], vertex[1]->Color[1], vertex[1]->Color[2], vertex[1]->Color[3])),
        fromPixel(qRgba(vertex[2]->Color[0], vertex[2]->Color[1], vertex[2]->Color[2], vertex[2]->Color[3]))};
    // Pixels on an edge that two triangles share belong to one of them only: the edges at the top and at the left.
    const auto ownsEdge = [&](Vec2 a, Vec2 b) { return (a.y == b.y && b.x < a.x) || b.y < a.y; };
    // Entry k is the edge opposite corner k, in the same order as the weights. Neighbours run
    // along a shared edge in opposite directions, so just one of them owns it; otherwise
    // translucent ink would be blended twice there and show a seam.
    const std::array<bool, 3> owned{ownsEdge(at[1], at[2]), ownsEdge(at[2], at[0]), ownsEdge(at[0], at[1])};

    // The box is cut to the picture. For a triangle wholly outside it the loops do not run.
    const int left = std::max(0, static_cast<int>(std::floor(std::min({at[0].x, at[1].x, at[2].x}))));
    const int right = std::min(picture.width() - 1, static_cast<int>(std::ceil(std::max({at[0].x, at[1].x, at[2].x}))));
    const int top = std::max(0, static_cast<int>(std::floor(std::min({at[0].y, at[1].y, at[2].y}))));
    const int bottom =
        std::min(picture.height() - 1, static_cast<int>(std::ceil(std::max({at[0].y, at[1].y, at[2].y}))));
    for (int y = top; y <= bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = left; x <= right; ++x) {
            const Vec2 center{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const std::array<float, 3> weight{edge(at[1], at[2], center), edge(at[2], at[0], center),
                                              edge(at[0], at[1], center)};
            bool isInside = true;
            for (std::size_t k = 0; k < 3; ++k)
                isInside = isInside && (weight[k] > 0 || (weight[k] == 0 && owned[k]));
            if (!isInside)
                continue;
            Color tint;
            Vec2 uv;
            for (std::size_t k = 0; k < 3; ++k) {
                const float share = weight[k] / area;
                tint = {tint.r + colors[k].r * share, tint.g + colors[k].g * share, tint.b + colors[k].b * share,
                        tint.a + colors[k].a * share};
                uv += vertex[k]->Uv * share;
            }
            const Color source = texture.Sample(uv, level) * tint;
            const Color below = fromPixel(row[x]);
            // The usual "over" for premultiplied colours: red 0.5 at alpha 0.5 over red 0.2 gives
            // 0.5 + 0.2 * 0.5 = 0.6.
            const float through = 1 - source.a;
            row[x] = toPixel({source.r + below.r * through, source.g + below.g * through, source.b + below.b * through,
                              source.a + below.a * through});
        }
    }
}

} // namespace content
