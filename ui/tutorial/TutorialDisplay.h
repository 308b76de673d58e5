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
    Q_PROPERTY(QRectF MessageArea READ MessageArea CONSTANT)
    Q_PROPERTY(bool IsDismissible MEMBER isDismissible NOTIFY changed)

public:
    using SceneObject::SceneObject;

    /// The hole spans every visible item whose object name is among `focusTargets`.
    void Setup(const QStringList& focusTargets, const QString& messageText, Handler onDisappeared);
    void Appear();
    Q_INVOKABLE void Disappear();

    /// Above the hole and reaching the middle of the screen; on the stage.
    QRectF MessageArea() const;

private:
    ClipPlayer* clips = new ClipPlayer(this);
    QString message;
    QRectF hole;
    Handler onDisappearedHandler;
    bool isDismissible = false;
};
