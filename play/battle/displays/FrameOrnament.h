/// Something that stands by a writing frame for as long as the frame is open. Its view covers the stage.
#pragma once

#include "engine/look/Theme.h"
#include "engine/scene/ClipPlayer.h"

class FrameOrnament : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FrameOrnamentLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(QRectF Area MEMBER area NOTIFY changed)

public:
    explicit FrameOrnament(QObject* parent) : SceneObject(parent)
    {
        SetSortingLayer(SortingLayer::DrawContents, ORDER);
    }

    void SetArea(const QRectF& stageArea) { Set(area, stageArea); }
    QRectF Area() const { return area; }
    void Appear()
    {
        if (!std::exchange(isShowing, true))
            clips->PlayIn(u"Appear"_s, Theme::normalSeconds);
    }
    void Disappear()
    {
        if (std::exchange(isShowing, false))
            clips->PlayOut(u"Disappear"_s, Theme::quickSeconds);
    }
    bool IsShowing() const { return isShowing; }

private:
    /// Above frames and their ink.
    static constexpr int ORDER = 20;

    ClipPlayer* clips = new ClipPlayer(this);
    QRectF area;
    bool isShowing = false;
};
