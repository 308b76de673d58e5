import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// For recording demonstrations: a pulsing marker over its parent that shows a tap and then passes it on.
Pressable {
    id: root

    property Pressable button
    property SelectableInputField inputField
    property bool isOneTime: true
    property bool isSpent: false

    function trigger(): void {
        if (button && button.enabled)
            button.click()
        if (inputField)
            inputField.startEditing()
        isSpent = isOneTime
    }

    anchors.fill: parent
    visible: Controls.isButtonEmphasizerEnabled && !isSpent
    sound: ""
    onClicked: press.restart()

    Rectangle {
        anchors.fill: parent
        anchors.margins: -10
        radius: Theme.radius
        color: "transparent"
        border.width: 8
        border.color: Theme.gold

        SequentialAnimation on opacity {
            running: root.visible
            loops: Animation.Infinite

            NumberAnimation { to: 0.3; duration: 2 * Theme.slowMs }
            NumberAnimation { to: 1; duration: 2 * Theme.slowMs }
        }
    }
    Rectangle {
        id: dot
        anchors.centerIn: parent
        width: 96
        height: 96
        radius: 48
        scale: 0
        opacity: 0.7
        color: Theme.gold
    }
    SequentialAnimation {
        id: press

        NumberAnimation { target: dot; property: "scale"; to: 1; duration: Theme.normalMs }
        NumberAnimation { target: dot; property: "scale"; to: 0; duration: Theme.quickMs }
        ScriptAction { script: root.trigger() }
    }
}
