/// A "+N" that floats up from where a bonus was earned in a battle, and destroys itself.
#pragma once

#include "core/ParamTable.h"
#include "engine/scene/ClipPlayer.h"
#include "engine/view/CoordConverter.h"

// Open sets the area and the text before it starts the clip, and the clip's end destroys the
// object, so one message serves for one score.
class ScoreMessage : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScoreMessageLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(QString Text MEMBER text NOTIFY changed)
    Q_PROPERTY(QRectF Area MEMBER area NOTIFY changed)

public:
    using SceneObject::SceneObject;

    void Open(int additionalScore, Vec2 relativePosition, QSizeF size = {200, 120})
    {
        constexpr float SECONDS = 0.9f;
        SetSortingLayer(SortingLayer::DrawContents, ParamTable::DRAW_CONTENTS_MESSAGE);
        const QPointF centre = CoordConverter::ConvRelPosToStagePos(relativePosition);
        // Half the size is taken off the centre to get the top left corner: at the default size a
        // centre of (500, 300) gives a corner of (400, 240).
        Set(area, QRectF(centre - QPointF(size.width(), size.height()) / 2, size));
        Set(text, u"+%1"_s.arg(additionalScore));
        clips->Play(u"AppearAndDisappear"_s, SECONDS, [this] { Destroy(); });
    }

private:
    ClipPlayer* clips = new ClipPlayer(this);
    QString text;
    QRectF area;
};
