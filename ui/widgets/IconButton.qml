import QtQuick
import Tessaro.Engine

// A round button with an icon. Give it a `labelKey`.
Pressable {
    id: root

    property string icon
    property int iconSize: width * 0.52
    property color color: Theme.card
    property color iconColor: color.hslLightness > 0.8 ? Theme.indigo : Theme.onDark
    // No disc, only the icon.
    property bool flat: false
    // A flat button with a light icon stands on a dark bar.
    readonly property bool onDarkBar: flat && iconColor.hslLightness > 0.8
    // Out of reach the icon takes the out-of-reach ink on the ground that shows through, or the soft ink on a dark bar.
    readonly property color shownIconColor: enabled ? iconColor : onDarkBar ? Theme.onDarkSoft : Theme.outOfReachInk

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
        // Out of reach it has no disc to press: the ground shows through a muted ring where the disc would stand, as it
        // does for a flat one on paper. On a dark bar a flat one keeps the look it has at rest, in a softer ink.
        Rectangle {
            objectName: "outOfReachRing"
            anchors.fill: parent
            visible: !root.enabled && !root.onDarkBar
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: Theme.line
        }
        Icon {
            anchors.centerIn: parent
            name: root.icon
            size: root.iconSize
            color: root.shownIconColor
        }
    }
}
