pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine

// Three drops of ink that swell in turn, while the game waits for something.
Row {
    id: root

    property color color: Theme.indigo
    property real phase

    height: 64
    spacing: 18

    NumberAnimation on phase {
        running: root.visible
        loops: Animation.Infinite
        from: 0
        to: 2 * Math.PI
        duration: 4 * Theme.slowMs
    }

    Repeater {
        model: 3

        Rectangle {
            required property int index

            y: (root.height - height) / 2
            width: 34
            height: 34
            radius: 17
            color: root.color
            scale: 0.75 + 0.3 * Math.sin(root.phase - index * 0.9)
        }
    }
}
