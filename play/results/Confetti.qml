pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine

// Slips of coloured paper, thrown once from both lower corners when `running` turns true.
Item {
    id: root

    property alias running: flight.running
    property real time

    // The same scatter every time, without drawing on the game's source of chance.
    function scatter(index: int, salt: real): real {
        return (index * index * salt + index * 0.618) % 1
    }

    objectName: "confetti"
    visible: flight.running

    NumberAnimation on time {
        id: flight
        running: false
        from: 0
        to: 1
        duration: 3200
    }

    Repeater {
        model: root.visible ? 90 : 0

        Rectangle {
            required property int index
            readonly property real thrown: 1 - Math.pow(1 - root.time, 6)
            readonly property real across: root.scatter(index, 0.137) * 0.85 * thrown + 0.02 * Math.sin(index + 14 * root.time)
            readonly property real up: (0.35 + 0.7 * root.scatter(index, 0.291)) * thrown - 0.6 * root.time * root.time

            x: root.width * (index % 2 ? across : 1 - across)
            y: root.height * (0.95 - up)
            width: 28
            height: 6 + 14 * Math.abs(Math.sin(index + 18 * root.time))
            rotation: 47 * index + 500 * root.time
            opacity: Math.min(1, 5 * (1 - root.time))
            color: [Theme.vermilion, Theme.gold, Theme.blue, Theme.green, Theme.goldPale][index % 5]
        }
    }
}
