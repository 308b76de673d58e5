/// Hands a Drawing to the scene graph: one geometry node a mesh, reused from frame to frame, and the textures they
/// need.
#pragma once

#include "engine/draw/Drawing.h"

#include <QSGNode>
#include <QSGTexture>
#include <memory>

class QQuickWindow;

class DrawingNode : public QSGTransformNode {
public:
    explicit DrawingNode(QQuickWindow& window) : window(window) {}

    void Show(const Drawing& drawing);

private:
    QSGTexture* textureOf(const QString& path);

    QQuickWindow& window;
    std::map<QString, std::unique_ptr<QSGTexture>> textures;
};
