pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A column of cards, one for each row that ToLinkRows gives.
Column {
    id: root

    property alias entries: cards.model

    signal chosen(string address)

    spacing: Theme.gap

    Repeater {
        id: cards

        CardButton {
            id: card

            required property var modelData

            objectName: modelData.key
            width: root.width
            height: 160
            color: Theme.ground
            labelKey: modelData.key
            onClicked: root.chosen(modelData.address)

            Icon {
                x: 36
                anchors.verticalCenter: parent.verticalCenter
                name: card.modelData.icon
            }
            Label {
                anchors.fill: parent
                anchors.leftMargin: 130
                anchors.rightMargin: 100
                key: card.modelData.key
                bold: true
                wrapMode: Text.Wrap
            }
            Icon {
                x: parent.width - width - Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron_right"
                color: Theme.inkSoft
            }
        }
    }
}
