import QtQuick
import Tessaro.Engine

// A round button with an icon. Give it a `labelKey`.
Pressable {
    id: root

    property string icon
    property int iconSize: width * 0.52
    property color color: Theme.card
    property color iconColor: color.hslLightness > 0.8 ? Theme.indigo : Theme.onDark
    // No disc, only the icon. Out of reach, even a flat button shows the theme's out-of-reach disc, so that its icon
    // reads on whatever lies behind it.
    property bool flat: false

    width: Theme.touchSize
    height: width
    sound: "ClickSmall"

    Item {
        anchors.fill: parent
        scale: root.pressed ? 0.88 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quickMs / 2 } }

        Card {
            anchors.fill: parent
            visible: root.enabled && (!root.flat || root.pressed)
            opacity: root.flat ? 0.15 : 1
            radius: width / 2
            color: root.flat ? root.iconColor : root.color
        }
        // Out of reach it lies flat on the ground, unlike a button that can be pressed.
        Rectangle {
            anchors.fill: parent
            visible: !root.enabled
            radius: width / 2
            color: Theme.outOfReachFace
            border.width: 3
            border.color: Theme.line
        }
        Icon {
            anchors.centerIn: parent
            name: root.icon
            size: root.iconSize
            color: root.enabled ? root.iconColor : Theme.outOfReachInk
        }
    }
}
