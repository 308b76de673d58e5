import QtQuick
import Tessaro.Engine
import Tessaro.Play

Item {
    id: root

    required property ScoreGaugeLogic logic
    property real split: logic.Split

    component Name: Label {
        height: 44
        size: Theme.textSmall
        bold: true
    }

    Behavior on split { NumberAnimation { duration: Theme.normalMs; easing.type: Easing.OutCubic } }

    Connections {
        target: root.logic

        function onSparked(isMine: bool, strength: real): void {
            sparks.heading = isMine ? 0 : 180
            sparks.burst(strength)
            flash.play(isMine, Theme.onDark)
        }
        function onFlashedGold(isMine: bool): void {
            flash.play(isMine, Theme.gold)
        }
    }
    Item {
        id: row
        x: Theme.gap
        y: root.logic.Area.y
        width: root.width - 2 * Theme.gap
        height: root.logic.Area.height
        opacity: root.logic.Clips.Presence

        View {
            width: row.height
            height: width
            of: root.logic.Me.Avatar
        }
        View {
            x: row.width - width
            width: row.height
            height: width
            of: root.logic.Opponent.Avatar
        }
        Name {
            x: bar.x + 14
            y: bar.y - height
            text: root.logic.Me.Name
            color: Theme.blue
        }
        Name {
            x: bar.x + bar.width - width - 14
            y: bar.y - height
            text: root.logic.Opponent.Name
            color: Qt.darker(Theme.vermilion, 1.15)
        }
        ScoreBar {
            id: bar
            objectName: "scoreBar"
            x: row.height + 14
            y: (row.height - height) / 2 + 18
            width: row.width - 2 * x
            height: 58
            myShare: root.split
            opponentsShare: 1 - root.split
            myScore: root.logic.MyScore
            opponentsScore: root.logic.OpponentsScore

            Rectangle {
                id: flash

                property bool isMine

                function play(mine: bool, tint: color): void {
                    isMine = mine
                    color = tint
                    fade.restart()
                }

                x: isMine ? 0 : bar.width * root.split
                width: bar.width * (isMine ? root.split : 1 - root.split)
                height: bar.height
                radius: bar.radius
                opacity: 0

                NumberAnimation { id: fade; target: flash; property: "opacity"; from: 0.75; to: 0; duration: Theme.slowMs }
            }
            SparkBurst {
                id: sparks
                x: bar.width * root.split
                y: bar.height / 2
                // Along the bar, not up into the header.
                spread: 30
            }
        }
    }
}
