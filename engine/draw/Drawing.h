/// One frame's worth of ribbons and sprites, in world units, gathered into as few meshes as their order allows.
#pragma once

#include "engine/draw/Ribbon.h"

#include <QPixmap>
#include <map>

struct Sprite {
    QString Texture; ///< A resource path.
    Vec2 Center;
    Vec2 Size;     ///< A negative side mirrors the picture.
    Vec2 Up{0, 1}; ///< Where the picture's top points; of length 1.
    Rgba Color;
};

class Drawing {
public:
    /// Back to front by order. Things of one order that differ in texture should not depend on which is on top.
    using Layer = std::pair<int, QString>;

    explicit Drawing(float pixelSize) : pixelSize(pixelSize) {}

    void Add(int order, const RibbonPath& path, const RibbonStyle& style);
    void Add(int order, const Sprite& sprite);

    const std::map<Layer, Mesh>& Meshes() const { return meshes; }

    /// The picture behind a texture's path, rendered once; plain white for an empty path or a missing picture.
    static QPixmap TexturePicture(const QString& path);

private:
    float pixelSize;
    std::map<Layer, Mesh> meshes;
};
