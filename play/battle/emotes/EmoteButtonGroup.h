/// The tray of emote buttons. It slides out at a tap, and back in a while after its last use.
#pragma once

#include "core/Enums.h"
#include "engine/scene/ClipPlayer.h"

#include <QUrl>

class EmoteButtonGroup : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(EmoteButtonGroupLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(ClipPlayer* Slide MEMBER slide CONSTANT)
    Q_PROPERTY(bool IsDeployed MEMBER isDeployed NOTIFY changed)
    Q_PROPERTY(bool IsStacked MEMBER isStacked NOTIFY changed)
    Q_PROPERTY(QPointF Corner MEMBER corner NOTIFY changed)

public:
    /// Appears at once.
    explicit EmoteButtonGroup(QObject* parent);

    Q_INVOKABLE void DeployEmoteButtons();
    /// These two take an `EmoteType`'s number.
    Q_INVOKABLE void ShowEmote(int type);
    Q_INVOKABLE QUrl IconOf(int type) const;
    /// Where there is no room for it at the foot of the screen, the tray stands in a column from this top left corner,
    /// its buttons one below the other and its button to open them at the column's foot.
    void StackAt(QPointF topLeft)
    {
        Set(corner, topLeft);
        Set(isStacked, true);
    }
    bool IsStacked() const { return isStacked; }
    QPointF Corner() const { return corner; }

signals:
    void emoteChosen(EmoteType type);

private:
    void extendDeployedTime();

    ClipPlayer* clips = new ClipPlayer(this);
    ClipPlayer* slide = new ClipPlayer(this);
    bool isDeployed = false;
    bool isStacked = false;
    QPointF corner;
};
