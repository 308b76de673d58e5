pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Play

Item {
    id: root

    required property EnergyBallLogic logic
    readonly property int beads: 8

    Repeater {
        model: root.beads

        Rectangle {
            required property int index
            readonly property point place: root.logic.Trail[index]
            readonly property real freshness: 1 - index / root.beads

            x: place.x - width / 2
            y: place.y - height / 2
            z: freshness
            width: 60 * freshness
            height: width
            radius: width / 2
            opacity: freshness * freshness
            color: index === 0 ? Theme.card : Theme.gold
            border.width: 12 * freshness
            border.color: Theme.gold
        }
    }
}
