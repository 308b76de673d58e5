/// Repeats a picture over its view, to try out how a pattern tiles.
#pragma once

#include "engine/scene/SceneObject.h"

#include <QSize>

class TextureTest : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TextureTestLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Texture MEMBER texture CONSTANT)
    Q_PROPERTY(QSizeF TextureScale MEMBER textureScale NOTIFY changed)

public:
    TextureTest(QString resourcePath, QObject* parent) : SceneObject(parent), texture(std::move(resourcePath)) {}

    /// How many times the picture fits across and down.
    void SetTextureScale(QSizeF scale) { Set(textureScale, scale); }

private:
    QString texture;
    QSizeF textureScale{1, 1};
};
