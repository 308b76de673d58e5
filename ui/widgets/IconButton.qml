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

    width: Theme.touchSize
    height: width
    opacity: enabled ? 1 : 0.45
    sound: "ClickSmall"

    Item {
        anchors.fill: parent
        scale: root.pressed ? 0.88 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quickMs / 2 } }

        Card {
            anchors.fill: parent
            visible: !root.flat || root.pressed
            opacity: root.flat ? 0.15 : 1
            radius: width / 2
            color: root.flat ? root.iconColor : root.color
        }
        Icon {
            anchors.centerIn: parent
            name: root.icon
            size: root.iconSize
            color: root.iconColor
        }
    }
}
