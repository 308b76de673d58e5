pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine

// What the colours of the gauges and chips mean.
Row {
    property alias entries: repeater.model

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 28

    Repeater {
        id: repeater

        Row {
            id: entry

            required property var modelData

            spacing: 8

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                radius: 13
                color: entry.modelData.color
            }
            Label {
                key: entry.modelData.key
                size: Theme.textSmall
                color: Theme.inkSoft
            }
        }
    }
}
