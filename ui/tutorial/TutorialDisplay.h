/// One step of a tutorial: dims the screen but for a hole around the things it explains. A tap anywhere ends it, and
/// screens open the next step from its handler.
#pragma once

#include "engine/scene/ClipPlayer.h"

class TutorialDisplay : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TutorialDisplayLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(QString Message MEMBER message CONSTANT)
    Q_PROPERTY(QRectF Hole MEMBER hole CONSTANT)
    Q_PROPERTY(bool IsDismissible MEMBER isDismissible NOTIFY changed)

public:
    using SceneObject::SceneObject;

    /// The hole spans every visible item whose object name is among `focusTargets`.
    void Setup(const QStringList& focusTargets, const QString& messageText, Handler onDisappeared);
    void Appear();
    Q_INVOKABLE void Disappear();

    /// Where a balloon of this size stands, its top left on the stage: off the hole's ring and the screen's edges,
    /// and clear of the buttons and texts around the hole where it can be; where nothing is clear, over as little
    /// as it can, the buttons weighing most, and over whole things rather than cutting through one.
    Q_INVOKABLE QPointF BalloonPlace(qreal width, qreal height) const;

    /// The ring drawn around the hole reaches this far beyond it.
    static constexpr qreal RING = 22;

private:
    /// What the balloon had better leave in sight: a button with a caption weighs most, a tile, a row or a text less.
    struct Covered {
        QRectF Rect;
        int Weight;
    };

    ClipPlayer* clips = new ClipPlayer(this);
    QString message;
    QRectF hole;
    QList<Covered> around;
    Handler onDisappearedHandler;
    bool isDismissible = false;
};
