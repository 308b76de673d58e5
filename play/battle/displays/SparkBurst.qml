pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine

// Sparks that fly from this point each time `burst` is called, in a fan of `spread` degrees around `heading`.
Item {
    id: root

    property real heading: 0
    property real spread: 360
    property real reach: 200
    property real strength: 1
    property real progress: 1

    function burst(newStrength: real): void {
        strength = newStrength
        flight.restart()
    }

    visible: progress < 1

    NumberAnimation {
        id: flight
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 2 * Theme.slowMs
        easing.type: Easing.OutCubic
    }

    Repeater {
        model: 14

        Item {
            id: ray

            required property int index

            rotation: root.heading + root.spread * ((index + 0.5) / 14 - 0.5)

            Rectangle {
                x: root.progress * root.reach * (0.4 + 0.6 * root.strength) * (0.55 + 0.15 * (ray.index * 3 % 4))
                y: -height / 2
                width: height + 30 * (1 - root.progress)
                height: 9
                radius: height / 2
                color: ray.index % 2 ? Theme.gold : Theme.goldPale
                // Gone while they still fly: a spark that comes to rest lingers as a faint speck of dirt.
                opacity: Math.max(0, 1 - root.progress / 0.7)
            }
        }
    }
}
