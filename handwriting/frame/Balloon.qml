import QtQuick
import Tessaro.Engine

// A speech balloon whose tail, if it has one, ends within the item's own rectangle.
Item {
    id: root

    property color color: Theme.indigo
    // Where along the width the tail is, from 0 to 1; negative for none. On a side, along the height.
    property real tailAt: -1
    property bool tailUp: false
    // A tail on the left or the right side, pointing sideways.
    property bool tailLeft: false
    property bool tailRight: false
    readonly property bool tailAside: tailLeft || tailRight
    readonly property real tailLength: tailAt < 0 ? 0 : Theme.balloonTail
    default property alias content: body.data

    children: [
        Rectangle {
            visible: root.tailLength > 0
            x: root.tailAside ? (root.tailLeft ? root.tailLength : root.width - root.tailLength) - width / 2
             : root.width * root.tailAt - width / 2
            y: root.tailAside ? root.height * root.tailAt - height / 2
             : (root.tailUp ? root.tailLength : root.height - root.tailLength) - height / 2
            width: root.tailLength * Math.SQRT2
            height: width
            radius: 4
            rotation: 45
            antialiasing: true
            color: root.color
        },
        Rectangle {
            id: body

            x: root.tailLeft ? root.tailLength : 0
            y: root.tailUp && !root.tailAside ? root.tailLength : 0
            width: root.width - (root.tailAside ? root.tailLength : 0)
            height: root.height - (root.tailAside ? 0 : root.tailLength)
            radius: Theme.radiusSmall
            color: root.color
        }
    ]
}
