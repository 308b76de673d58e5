import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

Pressable {
    id: root

    required property AchievementMessageLogic logic
    readonly property real presence: logic.Clips.Presence

    objectName: "achievement"
    label: headline.text
    sound: ""
    opacity: presence
    onClicked: logic.Hide()

    Card {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -0.08 * root.height
        width: 760
        height: 440
        radius: Theme.radiusLarge
        border.width: 8
        border.color: Theme.gold
        scale: 0.7 + 0.3 * root.presence

        Label {
            id: headline
            x: Theme.margin
            y: Theme.gap
            width: parent.width - 2 * Theme.margin
            height: 130
            key: root.logic.HeadlineKey
            size: Theme.textTitle
            bold: true
            fit: true
            color: Theme.indigo
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
            spacing: Theme.gap

            Picture {
                id: prize
                width: 210
                height: width
                source: root.logic.Picture
                rotation: -40 * (1 - root.presence)
                // The star bounces as the coins are counted.
                scale: 1 + 0.12 * Math.sin(Math.PI * root.logic.CountProgress) * Math.abs(Math.cos(9 * root.logic.CountProgress))
            }
            Label {
                height: prize.height
                visible: text !== ""
                text: root.logic.CoinText
                size: 120
                bold: true
                color: Theme.goldDeep
            }
        }
    }
}
