import QtQuick
import Tessaro.Engine

// A paper card that can be tapped; its children lie on it. Out of reach it lies flat in the theme's out-of-reach face
// inside a muted outline, its children unfaded.
Pressable {
    id: root

    property bool selected: false
    property color color: Theme.card
    property alias radius: card.radius
    default property alias content: card.data

    sound: "Selected"

    data: Card {
        id: card
        anchors.fill: parent
        color: root.enabled ? root.color : Theme.outOfReachFace
        scale: root.pressed ? 0.96 : 1
        border.width: root.selected ? 6 : root.enabled ? 0 : 3
        border.color: root.selected ? Theme.vermilion : Theme.line

        Behavior on scale { NumberAnimation { duration: Theme.quickMs / 2 } }
    }
}
