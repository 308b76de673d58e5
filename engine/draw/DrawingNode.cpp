/*
 * Turns the meshes of a Drawing into child nodes that the scene graph renders as indexed
 * triangles. Show pairs meshes with the existing children in order, refilling, adding or deleting
 * nodes as needed. Each MeshNode owns its geometry and its TintedMaterial, but only borrows the
 * texture, which DrawingNode creates on first use and keeps by path.
 */
#include "engine/draw/DrawingNode.h"

#include "engine/Text.h"

#include <QQuickWindow>
#include <QSGMaterial>
#include <cstring>

namespace {

// Vertices are copied in as raw memory, so order, types and sizes here must match Mesh::Vertex,
// without gaps. The first number of each is the input location in the vertex shader.
const std::array ATTRIBUTES{
    QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
    QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
    QSGGeometry::Attribute::createWithAttributeType(2, 4, QSGGeometry::UnsignedByteType, QSGGeometry::ColorAttribute),
};
const QSGGeometry::AttributeSet VERTEX_LAYOUT{ATTRIBUTES.size(), sizeof(Mesh::Vertex), ATTRIBUTES.data()};

/// A texture multiplied by the vertex colour, which none of Qt's own materials does.
class TintedMaterial : public QSGMaterial {
public:
    // Blending lets transparent parts show what is behind them. RequiresFullMatrix keeps the
    // renderer from merging nodes by transforming their vertices itself.
    TintedMaterial() { setFlag(Blending | RequiresFullMatrix); }

    QSGMaterialType* type() const override { return &identity; }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode mode) const override;
    // Qt compares only materials of the same type, which the cast relies on; 0 means that the two
    // can be drawn with the same state. std::less orders unrelated pointers reliably, which a
    // plain < does not promise.
    int compare(const QSGMaterial* other) const override
    {
        const QSGTexture* others = static_cast<const TintedMaterial*>(other)->Texture;
        return Texture == others ? 0 : std::less()(static_cast<const QSGTexture*>(Texture), others) ? -1 : 1;
    }

    QSGTexture* Texture = nullptr;

private:
    // Its address is what identifies the material type, so one instance serves all materials and
    // they can share a shader.
    static inline QSGMaterialType identity;
};

class TintedShader : public QSGMaterialShader {
public:
    TintedShader()
    {
        setShaderFileName(VertexStage, u":/shaders/tinted.vert.qsb"_s);
        setShaderFileName(FragmentStage, u":/shaders/tinted.frag.qsb"_s);
    }

    bool updateUniformData(RenderState& state, QSGMaterial* /*now*/, QSGMaterial* /*before*/) override
    {
        // The matrix fills bytes 0 to 63 and the opacity follows at 64; the uniform block in both
        // shaders must have the same layout.
        constexpr std::size_t MATRIX_BYTES = 16 * sizeof(float);
        const float opacity = state.opacity();
        char* uniforms = state.uniformData()->data();
        std::memcpy(uniforms, state.combinedMatrix().constData(), MATRIX_BYTES);
        std::memcpy(uniforms + MATRIX_BYTES, &opacity, sizeof opacity);
        return true;
    }

    // Names the texture to bind, and queues any upload it still needs before the draw.
    void updateSampledImage(RenderState& state, int /*binding*/, QSGTexture** texture, QSGMaterial* now,
                            QSGMaterial* /*before*/) override
    {
        *texture = static_cast<TintedMaterial*>(now)->Texture;
        (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }
};

QSGMaterialShader* TintedMaterial::createShader(QSGRendererInterface::RenderMode /*mode*/) const
{
    return new TintedShader;
}

class MeshNode : public QSGGeometryNode {
public:
    MeshNode()
    {
        triangles.setDrawingMode(QSGGeometry::DrawTriangles);
        // Both are members, so the node is not given ownership flags; with them it would delete
        // what it must not.
        setGeometry(&triangles);
        setMaterial(&tinted);
    }

    void Show(const Mesh& mesh, QSGTexture* texture)
    {
        // Allocation comes first because it may replace the buffers that the copies write to.
        triangles.allocate(static_cast<int>(mesh.Vertices.size()), static_cast<int>(mesh.Indices.size()));
        std::ranges::copy(mesh.Vertices, static_cast<Mesh::Vertex*>(triangles.vertexData()));
        std::ranges::copy(mesh.Indices, triangles.indexDataAsUInt());
        // The exchange stores the new texture and yields the old one, so the material is marked
        // dirty only when the texture really changed.
        markDirty(std::exchange(tinted.Texture, texture) == texture ? DirtyGeometry : DirtyGeometry | DirtyMaterial);
    }

private:
    QSGGeometry triangles{VERTEX_LAYOUT, 0, 0, QSGGeometry::UnsignedIntType};
    TintedMaterial tinted;
};

} // namespace

// Children stay in the order of the layers, since later siblings are painted over earlier ones.
// With three children and two meshes, the first two are refilled and the third is deleted.
void DrawingNode::Show(const Drawing& drawing)
{
    QSGNode* next = firstChild();
    for (const auto& [layer, mesh] : drawing.Meshes()) {
        if (mesh.Indices.empty())
            continue;
        auto* node = next ? static_cast<MeshNode*>(next) : new MeshNode;
        node->Show(mesh, textureOf(layer.second));
        if (!next)
            appendChildNode(node);
        // A node just appended has no next sibling, so the remaining meshes get new nodes as well.
        next = node->nextSibling();
    }
    while (next) {
        // The following sibling is fetched before the removal, which clears the link to it.
        QSGNode* spare = std::exchange(next, next->nextSibling());
        removeChildNode(spare);
        delete spare;
    }
}

// The image is converted and uploaded once for each path; the texture then lives as long as this
// node.
QSGTexture* DrawingNode::textureOf(const QString& path)
{
    std::unique_ptr<QSGTexture>& texture = textures[path];
    if (!texture) {
        texture.reset(
            window.createTextureFromImage(Drawing::TexturePicture(path).toImage(), QQuickWindow::TextureHasMipmaps));
        texture->setFiltering(QSGTexture::Linear);
        texture->setMipmapFiltering(QSGTexture::Nearest);
        // Lets a ribbon's texture coordinate run past 1, so that the picture repeats along it.
        texture->setHorizontalWrapMode(QSGTexture::Repeat);
    }
    return texture.get();
}
