import QtQuick
import Tessaro.Engine

// The price of something not yet owned: gold with a cart when the coins suffice, pale with a lock when not.
Rectangle {
    id: root

    property int price
    property bool affordable

    width: row.width + Theme.gap
    height: 50
    radius: height / 2
    color: affordable ? Theme.goldPale : Theme.card
    border.width: 3
    border.color: affordable ? Theme.gold : Theme.line

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            path: "Sprites/CoinStar.svg"
        }
        Label {
            height: root.height
            text: root.price
            size: Theme.textSmall
            bold: true
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.affordable ? "shopping_cart" : "lock"
            size: 28
            color: root.affordable ? Theme.goldDeep : Theme.inkSoft
        }
    }
}
