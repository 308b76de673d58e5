import QtQuick
import Tessaro.Engine

// A sheet of paper that lies a little above the ground.
Rectangle {
    id: root

    radius: Theme.radius
    color: Theme.card

    Rectangle {
        x: -1
        y: 2
        z: -1
        width: root.width + 2
        height: root.height + Theme.cardShadow - y
        radius: root.radius + 2
        color: Theme.shadow
    }
}
