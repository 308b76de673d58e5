/// The teacher's vermilion circle, brushed over a frame when its letter is right. Its view covers the stage.
#pragma once

#include "engine/draw/DrawSurface.h"

class CorrectCircle : public DrawSurface {
    Q_OBJECT
    QML_NAMED_ELEMENT(CorrectCircleLogic)
    QML_UNCREATABLE("")
    /// The circle's square on the stage.
    Q_PROPERTY(QRectF Area MEMBER area NOTIFY changed)
    Q_PROPERTY(bool IsShowing READ IsShowing NOTIFY changed)
    /// Being drawn, or kept after it.
    Q_PROPERTY(bool IsDrawn READ IsDrawn NOTIFY changed)

public:
    explicit CorrectCircle(QObject* parent);

    /// The width is a fraction of the screen's; the offset is from its centre, in fractions of it, y up.
    void SetCenterOffset(float relativeWidth, Vec2 relativeOffset);
    /// A dummy is the slighter circle for a letter that is not the last of its question; only it can be quick. A kept
    /// circle stays on its letter, as the teacher's mark on an answer, until `Fade`.
    void Show(bool isDummy, bool isQuick, bool isKept = false);
    /// A kept circle goes, once it is drawn.
    void Fade();
    bool IsShowing() const { return isShowing; }
    bool IsDrawn() const { return isShowing || opacity > 0; }

    Handler OnCircleShownHandler;
    bool IsOpponents = false;

private:
    void Draw(Drawing& drawing) const override;

    QRectF area;
    bool isShowing = false;
    float brushWidth = 0;
    float sweep = 0;
    float opacity = 0;
};
