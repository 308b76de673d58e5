pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

MouseArea {
    id: root

    required property TimeSettingScrollerLogic logic
    readonly property var buttons: logic.Buttons
    readonly property real buttonSize: height / buttons.length
    property real lastY
    property real travelled
    property real wheelAngle
    // By a double click, so that the release that follows it does not tap again.
    property bool isTapTaken

    clip: true
    cursorShape: Qt.PointingHandCursor
    Accessible.role: Accessible.SpinBox
    Accessible.name: logic.SelectedValue
    Accessible.onIncreaseAction: logic.Step(1)
    Accessible.onDecreaseAction: logic.Step(-1)

    function tap(y: real): void {
        isTapTaken = true
        Controls.playSound("ClickSmall")
        logic.OnTapped((y - height / 2) / buttonSize)
    }

    onPressed: mouse => {
        lastY = mouse.y
        travelled = 0
        isTapTaken = false
        logic.OnPressed()
    }
    onPositionChanged: mouse => {
        logic.OnDragged((mouse.y - lastY) / buttonSize)
        travelled += Math.abs(mouse.y - lastY)
        lastY = mouse.y
    }
    onCanceled: logic.OnReleased()
    // The second of two quick taps comes as a double click, and a finger's tap then ends without a release.
    onDoubleClicked: mouse => tap(mouse.y)
    onReleased: mouse => {
        logic.OnReleased()
        if (travelled < Theme.gap && !isTapTaken)
            tap(mouse.y)
    }
    // A touch pad sends a notch in many small pieces.
    onWheel: wheel => {
        const notch = 120
        const steps = Math.trunc((wheelAngle + wheel.angleDelta.y) / notch)
        wheelAngle += wheel.angleDelta.y - steps * notch
        if (steps !== 0)
            logic.Step(-steps)
    }

    Repeater {
        model: root.buttons.length

        Label {
            required property int index
            readonly property var place: root.buttons[index]
            readonly property bool isSelected: Math.abs(place.offset) < 0.5

            y: (root.height - height) / 2 + place.offset * root.buttonSize
            width: root.width
            height: root.buttonSize
            text: place.text
            size: 72
            bold: isSelected
            color: isSelected ? Theme.indigo : Theme.inkSoft
            opacity: place.scale
            horizontalAlignment: Text.AlignHCenter
            // Rows away from the middle shrink whole, keeping the face of the numbers.
            scale: place.scale
        }
    }
}
