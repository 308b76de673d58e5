/// Swallows a panel's taps while a course or a battle is being started.
#pragma once

#include "engine/look/Theme.h"
#include "engine/scene/ClipPlayer.h"

// The item is active just while taps are to be caught. `isEnabled` speaks of the panel's buttons,
// not of the shade.
class DeactivateShade : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeactivateShadeLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)

public:
    explicit DeactivateShade(QObject* parent) : SceneObject(parent) { SetActive(false); }

    void DisableButtons()
    {
        // The exchange gives the old state, so a repeated call does not start the clip again.
        if (!std::exchange(isEnabled, false))
            return;
        SetActive(true);
        clips->PlayIn(u"DisableButtons"_s, Theme::slowSeconds);
    }
    void EnableButtons()
    {
        // The shade stays active until the clip has ended.
        if (!std::exchange(isEnabled, true))
            clips->PlayOut(u"EnableButtons"_s, Theme::quickSeconds, [this] { SetActive(false); });
    }

private:
    ClipPlayer* clips = new ClipPlayer(this);
    bool isEnabled = true;
};
