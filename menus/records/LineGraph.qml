pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Menus

Rectangle {
    id: root

    required property LineGraphLogic logic
    property alias titleKey: title.key
    readonly property var points: logic.Points

    function placeOf(index: int): point {
        const fraction = points[Math.max(index, 0)] ?? { x: 0, y: 0 }
        return Qt.point(fraction.x * area.width, (1 - fraction.y) * area.height)
    }

    height: 330
    radius: Theme.radius
    color: Theme.groundDeep

    Label {
        id: title
        x: Theme.gap
        y: 12
        size: 32
        bold: true
    }
    Item {
        id: area
        anchors.fill: parent
        anchors.topMargin: 76
        anchors.bottomMargin: 60
        opacity: root.points.length > 0 ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.normalMs } }

        Repeater {
            model: root.logic.GridLines

            Rectangle {
                required property real modelData

                y: (1 - modelData) * area.height
                width: area.width
                height: 3
                color: Qt.rgba(1, 1, 1, 0.7)
            }
        }
        Repeater {
            model: root.points

            Item {
                id: day

                required property int index
                required property var modelData
                readonly property point here: root.placeOf(index)
                readonly property point before: root.placeOf(index - 1)

                Rectangle {
                    x: day.here.x
                    y: day.here.y - height / 2
                    width: Math.hypot(day.before.x - day.here.x, day.before.y - day.here.y)
                    height: 6
                    transformOrigin: Item.Left
                    rotation: Math.atan2(day.before.y - day.here.y, day.before.x - day.here.x) * 180 / Math.PI
                    antialiasing: true
                    color: root.logic.GraphColor
                }
                Rectangle {
                    x: day.here.x - width / 2
                    y: day.here.y - height / 2
                    width: 28
                    height: 28
                    radius: 14
                    color: root.logic.GraphColor

                    Label {
                        objectName: "latestValue"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.top
                        visible: day.index === root.points.length - 1
                        text: day.modelData.value
                        bold: true
                        color: Qt.darker(root.logic.GraphColor, 2)
                    }
                }
                Label {
                    x: day.here.x - width / 2
                    y: area.height + 8
                    text: day.modelData.date
                    size: Theme.textSmall
                    color: Theme.inkSoft
                }
            }
        }
    }
}
