/// The root of a tree of graphics, and the square of the world that a DrawSurfaceView fits into its rectangle.
#pragma once

#include "engine/draw/Graphic.h"

class DrawSurface : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit DrawSurface(QObject* parent, float side = 1) : Graphic(parent), Side(side) {}

    Vec2 Center;
    float Side;
};
