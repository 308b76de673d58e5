/// Paints what the game's ink gathers in a Drawing into a picture, without a graphics card: every triangle of its
/// meshes, textured and tinted by its corners' colours, blended over what lies below as the game's shader does.
#pragma once

#include "engine/draw/Drawing.h"

#include <QImage>

namespace content {

class InkCanvas {
public:
    /// The drawing's world units are pixels of the picture, with y up.
    explicit InkCanvas(QSize size);

    void Paint(const Drawing& drawing);
    /// Premultiplied.
    const QImage& Picture() const { return picture; }

private:
    struct Texture;

    void paintTriangle(const Mesh& mesh, std::span<const Mesh::Index> corners, const Texture& texture);

    QImage picture;
};

} // namespace content
