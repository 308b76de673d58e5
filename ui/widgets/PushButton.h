/// A button whose state the game drives: shown and hidden by clips, enabled and disabled, with a handler. A button
/// that only calls an operation needs none of this and is a plain `Button` in QML.
#pragma once

#include "core/media/SoundEffectManager.h"
#include "engine/scene/ClipPlayer.h"

class PushButton : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PushButtonLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(bool IsInteractable READ IsInteractable NOTIFY changed)

public:
    /// It stands there until a clip is played; Hide() it first if it is to appear later.
    using SceneObject::SceneObject;

    Q_INVOKABLE virtual void OnClicked();
    void PlayClickedSound() const;

    bool IsInteractable() const { return isInteractable; }
    void DisableInteraction() { Set(isInteractable, false); }
    /// Refused while IsDisabledAfterDialogOpen.
    void EnableInteraction();

    void Appear();
    void Disappear();
    void Shrink();
    void DisappearAfterShrink();
    void Hide();
    bool IsShowing() const { return isShowing; }

    Handler OnClickedHandler;
    Handler OnDisappearedHandler;
    SoundEffect onClickedSound = SoundEffect::Click1;
    bool IsDisabledAfterDialogOpen = false;

protected:
    ClipPlayer* clips = new ClipPlayer(this, 1);

private:
    void playOut(const QString& clip);

    bool isInteractable = true;
    bool isShowing = false;
};
