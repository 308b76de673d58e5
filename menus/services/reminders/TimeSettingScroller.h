/// An endless drum of the numbers from 0 up. It follows the finger, spins on, and comes to rest on a number.
#pragma once

#include "engine/scene/SceneObject.h"

class TimeSettingScroller : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TimeSettingScrollerLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList Buttons READ Buttons NOTIFY changed)
    Q_PROPERTY(int SelectedValue READ GetSelectedValue NOTIFY changed)

public:
    /// How many buttons the view has: those that can be in sight at once.
    static constexpr int NUM_BUTTONS = 5;

    TimeSettingScroller(int count, bool padsWithZero, QObject* parent);

    void Setup(int initialValue);
    /// The number nearest the centre.
    int GetSelectedValue() const { return wrapped(qRound(position)); }
    /// The shorter way round.
    void MoveButtonToCenter(int value);

    // Distances are in buttons, downwards.
    Q_INVOKABLE void OnPressed();
    Q_INVOKABLE void OnDragged(float distance);
    Q_INVOKABLE void OnReleased() { isHeld = false; }
    /// A tap on the button `offset` away from the centre, counted from where a turn that the press stopped was heading,
    /// so that quick taps each count.
    Q_INVOKABLE void OnTapped(float offset) { MoveButtonToCenter(qRound(tappedFrom + offset)); }
    /// For a mouse wheel: further steps add to a move under way.
    Q_INVOKABLE void Step(int steps);

    /// From the top: each button's `text`, its `offset` from the centre, and the `scale` of its height and opacity.
    QVariantList Buttons() const;

private:
    void Update(float seconds) override;
    int wrapped(int value) const { return (value % numSelections + numSelections) % numSelections; }

    int numSelections;
    bool isZeroPadding;
    /// The number at the centre, not wrapped.
    float position = 0;
    float positionInLastFrame = 0;
    float velocity = 0;
    int destination = 0;
    float tappedFrom = 0;
    bool isHeld = false;
};
