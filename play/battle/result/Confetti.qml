pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine

// Paper thrown up from both sides of this item each time `play` is called.
Item {
    id: root

    readonly property list<color> colors: [Theme.gold, Theme.vermilion, Theme.blue, Theme.green, Theme.card]
    property real time: 1

    function play(): void {
        flight.restart()
    }

    visible: time < 1

    NumberAnimation on time { id: flight; running: false; from: 0; to: 1; duration: 3200 }

    Repeater {
        model: 70

        Rectangle {
            required property int index
            // Steps of irrational length scatter evenly, and alike every time.
            readonly property real across: index * 0.618034 % 1
            readonly property real up: index * 0.414214 % 1
            readonly property real thrown: 1 - Math.exp(-7 * root.time)
            readonly property real inward: root.width * (0.05 + 0.6 * across) * thrown + 24 * Math.sin(root.time * 12 + index)

            x: index % 2 ? inward - 40 : root.width + 40 - inward
            y: root.height * (0.6 - (0.2 + 0.42 * up) * thrown + 0.6 * root.time * root.time)
            width: 30 * Math.abs(Math.cos(root.time * 16 + index))
            height: 18
            color: root.colors[index % root.colors.length]
            rotation: index * 47 + root.time * 500
            antialiasing: true
            opacity: Math.min(1, 5 * (1 - root.time))
        }
    }
}
