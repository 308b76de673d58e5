import QtQuick
import Tessaro.Ui

// The base of everything that can be tapped: no looks, but sounds, an accessible name, and a target that is never
// smaller than a fingertip. Show `pressed`. A text being typed is handed in before the tap acts.
Item {
    id: root

    // Names of SoundEffect members.
    property string sound: "Click1"
    property string downSound
    property string upSound
    // What a screen reader says.
    property string labelKey
    property string label: labelKey ? qsTrId(labelKey) : ""
    property int minimumTarget: 120
    readonly property bool pressed: area.containsPress

    signal clicked

    function click(): void {
        Controls.playSound(sound)
        clicked()
    }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: if (enabled) click()

    MouseArea {
        id: area
        anchors.centerIn: parent
        width: Math.max(root.width, root.minimumTarget)
        height: Math.max(root.height, root.minimumTarget)
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: {
            Controls.commitTyping()
            Controls.playSound(root.downSound)
        }
        onReleased: Controls.playSound(root.upSound)
        onClicked: root.click()
        // The second of two quick taps comes as a double click. Unanswered, Qt drops the rest of a finger's tap.
        onDoubleClicked: root.click()
    }
}
