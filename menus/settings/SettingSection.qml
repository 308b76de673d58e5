import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A heading and a card of rows, with a line between every two.
Column {
    id: root

    property string key
    property string icon
    default property alias rows: column.data

    width: parent ? parent.width : 0

    data: [
        Row {
            x: 12
            height: 84
            spacing: 12

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.icon
                size: 46
            }
            Label {
                height: parent.height
                key: root.key
                bold: true
                color: Theme.indigo
            }
        },
        Card {
            width: root.width
            height: column.height + Theme.gap

            // The lines lie in the gaps between the rows.
            Repeater {
                model: Math.max(Math.round(column.height / (Theme.touchSize + column.spacing)) - 1, 0)

                Rectangle {
                    required property int index

                    x: Theme.margin
                    y: Theme.gap / 2 + (index + 1) * (Theme.touchSize + 2) - 2
                    width: parent ? parent.width - 2 * x : 0
                    height: 2
                    color: Theme.groundDeep
                }
            }
            Column {
                id: column
                x: Theme.gap / 2
                y: Theme.gap / 2
                width: parent.width - Theme.gap
                spacing: 2
            }
        }
    ]
}
