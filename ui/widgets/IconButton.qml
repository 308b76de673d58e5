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
    // Out of reach it has no disc to press and no ring where one would stand, which reads as pressed: only its icon,
    // faint on the ground that shows through, or in the soft ink on a dark bar.
    readonly property color shownIconColor: enabled ? iconColor : onDarkBar ? Theme.onDarkSoft : Theme.outOfReachGlyph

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
        Icon {
            anchors.centerIn: parent
            name: root.icon
            size: root.iconSize
            color: root.shownIconColor
        }
    }
}
