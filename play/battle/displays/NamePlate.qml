import QtQuick
import Tessaro.Engine
import Tessaro.Play

Item {
    id: root

    required property NamePlateLogic logic

    Rectangle {
        id: plate
        objectName: "namePlate"
        x: root.logic.Area.x
        y: root.logic.Area.y
        width: root.logic.Area.width
        height: root.logic.Area.height
        radius: height * 0.42
        color: Qt.darker(root.logic.Color, 1.3)
        opacity: root.logic.Clips.Presence
        scale: 0.7 + 0.3 * opacity
        visible: opacity > 0

        Rectangle {
            width: plate.width
            height: plate.height * 0.91
            radius: plate.radius
            color: root.logic.Color

            Label {
                anchors.fill: parent
                anchors.leftMargin: plate.radius / 2
                anchors.rightMargin: plate.radius / 2
                text: root.logic.Caption
                size: Math.max(Theme.textSmall, plate.height * 0.52)
                bold: true
                fit: true
                color: Theme.onDark
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
