import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Item {
    id: root

    required property DailyBonusMessageLogic logic

    Pressable {
        objectName: "dailyBonus"
        x: root.logic.Area.x
        y: root.logic.Area.y - (1 - root.logic.Clips.Presence) * 200
        width: root.logic.Area.width
        height: root.logic.Area.height
        opacity: root.logic.Clips.Presence
        enabled: root.logic.TakesTaps
        label: root.logic.MessageContents
        onClicked: root.logic.Hide()

        Card {
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: Theme.goldPale
            border.width: 6
            border.color: Theme.gold
        }
        Picture {
            id: coin
            x: 40
            anchors.verticalCenter: parent.verticalCenter
            width: 130
            height: 130
            path: "Sprites/CoinStar.svg"
            rotation: (root.logic.Clips.Presence - 1) * 144
        }
        Label {
            id: amount
            anchors.left: coin.right
            anchors.leftMargin: 12
            height: parent.height
            text: root.logic.CoinText
            size: 76
            bold: true
        }
        Column {
            anchors.left: amount.right
            anchors.right: parent.right
            anchors.margins: 36
            anchors.verticalCenter: parent.verticalCenter

            Label {
                key: "DAILY_BONUS_TITLE"
                size: 32
                bold: true
                color: Theme.goldDeep
            }
            Label {
                width: parent.width
                height: 76
                text: root.logic.MessageContents
                size: Theme.textLarge
                bold: true
                fit: true
            }
        }
    }
}
