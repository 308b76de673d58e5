import QtQuick
import Tessaro.Engine

// A knob to pull from 0 to 1. It only reports; bind `value`.
Rectangle {
    id: root

    property real value
    property string labelKey
    readonly property real travel: width - height

    signal moved(real value)

    height: Theme.touchSize
    radius: height / 2
    color: Theme.groundDeep
    Accessible.role: Accessible.Slider
    Accessible.name: caption.text
    Accessible.onIncreaseAction: moved(Math.min(value + 0.25, 1))
    Accessible.onDecreaseAction: moved(Math.max(value - 0.25, 0))

    Label {
        id: caption
        anchors.fill: parent
        anchors.leftMargin: root.height + Theme.gap
        anchors.rightMargin: Theme.margin
        key: root.labelKey
        size: Theme.textSmall
        fit: true
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter
    }
    Rectangle {
        width: knob.x + knob.width
        height: parent.height
        radius: parent.radius
        color: Theme.vermilion
    }
    Item {
        id: knob
        objectName: root.objectName + "Knob"
        x: root.value * root.travel
        width: root.height
        height: root.height

        Card {
            anchors.fill: parent
            anchors.margins: 10
            radius: width / 2
        }
        Icon {
            anchors.centerIn: parent
            name: "chevron_right"
            color: Theme.vermilion
        }
        MouseArea {
            property real grip

            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => grip = mouse.x
            onPositionChanged: mouse => root.moved(Math.max(0, Math.min((knob.x + mouse.x - grip) / root.travel, 1)))
        }
    }
}
