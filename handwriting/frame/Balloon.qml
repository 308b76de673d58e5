import QtQuick
import QtQuick.Shapes
import Tessaro.Engine

// A speech balloon whose tail, if it has one, ends within the item's own rectangle, or reaches from its top or foot
// toward a point beyond it.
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
    // Where a tail on the top or the foot ends, in the item's own units, where it reaches toward a point beyond the
    // item: a wedge from the tail's place on the body's edge, as wide there as the short tail.
    property bool reachesTip: false
    property point tailTip
    readonly property bool isWedge: reachesTip && tailLength > 0 && !tailAside
    readonly property point tailBase: Qt.point(width * tailAt, tailUp ? tailLength : height - tailLength)
    default property alias content: body.data

    children: [
        Rectangle {
            visible: root.tailLength > 0 && !root.isWedge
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
        Shape {
            id: wedge

            // The base lies a little inside the body, so that no seam shows between the two.
            readonly property real baseY: root.tailBase.y + (root.tailUp ? 2 : -2)

            visible: root.isWedge
            x: Math.min(root.tailBase.x - root.tailLength, root.tailTip.x) - 2
            y: Math.min(baseY, root.tailTip.y) - 2
            width: Math.max(root.tailBase.x + root.tailLength, root.tailTip.x) + 2 - x
            height: Math.max(baseY, root.tailTip.y) + 2 - y
            // Smooth edges, drawn at four samples a pixel.
            layer.enabled: visible
            layer.samples: 4

            ShapePath {
                fillColor: root.color
                strokeWidth: -1
                startX: root.tailBase.x - root.tailLength - wedge.x
                startY: wedge.baseY - wedge.y

                PathLine { x: root.tailTip.x - wedge.x; y: root.tailTip.y - wedge.y }
                PathLine { x: root.tailBase.x + root.tailLength - wedge.x; y: wedge.baseY - wedge.y }
            }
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
