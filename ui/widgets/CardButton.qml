import QtQuick
import Tessaro.Engine

// A paper card that can be tapped; its children lie on it.
Pressable {
    id: root

    property bool selected: false
    property alias color: card.color
    property alias radius: card.radius
    default property alias content: card.data

    opacity: enabled ? 1 : 0.55
    sound: "Selected"

    data: Card {
        id: card
        anchors.fill: parent
        scale: root.pressed ? 0.96 : 1
        border.width: root.selected ? 6 : 0
        border.color: Theme.vermilion

        Behavior on scale { NumberAnimation { duration: Theme.quickMs / 2 } }
    }
}
