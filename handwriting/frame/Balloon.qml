import QtQuick
import Tessaro.Engine

// A speech balloon whose tail, if it has one, ends within the item's own rectangle.
Item {
    id: root

    property color color: Theme.indigo
    // Where along the width the tail is, from 0 to 1; negative for none.
    property real tailAt: -1
    property bool tailUp: false
    readonly property real tailLength: tailAt < 0 ? 0 : 24
    default property alias content: body.data

    children: [
        Rectangle {
            visible: root.tailLength > 0
            x: root.width * root.tailAt - width / 2
            y: (root.tailUp ? root.tailLength : root.height - root.tailLength) - height / 2
            width: root.tailLength * Math.SQRT2
            height: width
            radius: 4
            rotation: 45
            antialiasing: true
            color: root.color
        },
        Rectangle {
            id: body

            y: root.tailUp ? root.tailLength : 0
            width: root.width
            height: root.height - root.tailLength
            radius: Theme.radiusSmall
            color: root.color
        }
    ]
}
