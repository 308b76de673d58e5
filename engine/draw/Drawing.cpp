/*
 * Gathers ribbons and sprites into meshes keyed by order and texture, so that whatever shares both
 * ends up in one mesh. The map's sorting then gives back-to-front order. Pictures come from Qt's
 * application-wide pixmap cache, so they outlive a single Drawing.
 */
#include "engine/draw/Drawing.h"

#include "engine/Log.h"
#include "engine/storage/Resources.h"

#include <QPixmapCache>

void Drawing::Add(int order, const RibbonPath& path, const RibbonStyle& style)
{
    // An invisible ribbon leaves before it can create an empty mesh.
    if (path.empty() || style.WidthFactor <= 0 || (style.StartColor.a <= 0 && style.EndColor.a <= 0))
        return;
    float tileLength = 0;
    if (style.TileWidth > 0) {
        const QSizeF size = TexturePicture(style.Texture).size();
        // Keeps the picture's proportions: a TileWidth of 0.5 with a picture of 200 by 100 repeats
        // every 1 unit.
        tileLength = style.TileWidth * static_cast<float>(size.width() / size.height());
    }
    TessellateRibbon(path, style, pixelSize, tileLength, meshes[{order, style.Texture}]);
}

void Drawing::Add(int order, const Sprite& sprite)
{
    Mesh& mesh = meshes[{order, sprite.Texture}];
    // Half extents from the centre; a negative size reverses one of them, which swaps the corners
    // and so mirrors the picture.
    const Vec2 up = sprite.Up * (sprite.Size.y / 2);
    const Vec2 left = sprite.Up.Perpendicular() * (sprite.Size.x / 2);
    const Mesh::Index first = mesh.Add(sprite.Center + up + left, {0, 0}, sprite.Color);
    mesh.Add(sprite.Center + up - left, {1, 0}, sprite.Color);
    mesh.Add(sprite.Center - up + left, {0, 1}, sprite.Color);
    mesh.Add(sprite.Center - up - left, {1, 1}, sprite.Color);
    mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

QPixmap Drawing::TexturePicture(const QString& path)
{
    const QString key = u"texture:"_s + path;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    if (!path.isEmpty())
        picture = QPixmap::fromImage(QImage(Resources::FilePath(path)));
    if (picture.isNull()) {
        if (!path.isEmpty())
            Log::Warning(u"Texture not found: "_s + path);
        // The white pixel leaves the tint unchanged. It is cached too, so a missing picture is not
        // looked for and logged again while the entry lasts.
        picture = QPixmap(1, 1);
        picture.fill(Qt::white);
    }
    QPixmapCache::insert(key, picture);
    return picture;
}
