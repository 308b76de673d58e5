/// A box to tick.
#pragma once

#include "engine/scene/SceneObject.h"

// Keeps a ticked state that QML reads; Toggle flips it through SetOn, so both run the same
// handlers.
class CheckBox : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CheckBoxLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool IsOn READ IsOn NOTIFY changed)

public:
    using SceneObject::SceneObject;

    bool IsOn() const { return isOn; }
    void SetOn(bool on)
    {
        Set(isOn, on);
        // Runs even without a change: SetOn(true) on a ticked box runs OnTurnedOnHandler again.
        RunHandler(on ? OnTurnedOnHandler : OnTurnedOffHandler);
    }
    Q_INVOKABLE void Toggle() { SetOn(!isOn); }

    Handler OnTurnedOnHandler;
    Handler OnTurnedOffHandler;

private:
    bool isOn = false;
};
