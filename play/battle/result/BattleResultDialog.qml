pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

Dialog {
    id: root

    required property BattleResultDialogLogic logic

    component Portrait: Column {
        id: portrait

        required property ContestantBadge badge

        width: 220

        View {
            x: 25
            width: 170
            height: width
            of: portrait.badge.Avatar
        }
        Label {
            width: portrait.width
            height: 50
            text: portrait.badge.Name
            size: Theme.textSmall
            bold: true
            fit: true
            color: portrait.badge.Color
            horizontalAlignment: Text.AlignHCenter
        }
    }

    dialog: logic
    dismissible: false
    padding: 40
    backdrop: Confetti {
        id: confetti
        anchors.fill: parent
    }

    Item {
        width: parent.width
        height: 210

        Connections {
            target: root.logic

            function onVerdictShown(hasWon: bool): void {
                sparks.burst(1)
                if (hasWon)
                    confetti.running = true
            }
        }
        Portrait { badge: root.logic.Me }
        Portrait {
            anchors.right: parent.right
            badge: root.logic.Opponent
        }
        VersusMark {
            anchors.centerIn: parent
            size: Theme.textHuge
            opacity: 1 - root.logic.Caption.Presence
        }
        SparkBurst {
            id: sparks
            anchors.centerIn: parent
            reach: 340
        }
        Rectangle {
            anchors.centerIn: parent
            width: 390
            height: 150
            radius: Theme.radius
            color: root.logic.CaptionColor
            rotation: -5
            antialiasing: true
            opacity: root.logic.Caption.Presence
            scale: 2 - opacity
            visible: opacity > 0

            Rectangle {
                anchors.fill: parent
                anchors.margins: 9
                radius: Theme.radius - 8
                color: "transparent"
                border.width: 4
                border.color: Theme.goldPale
            }
            Label {
                objectName: "battleVerdict"
                anchors.fill: parent
                anchors.margins: Theme.gap
                key: root.logic.CaptionKey
                size: 72
                bold: true
                fit: true
                color: Theme.onDark
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    ScoreBar {
        objectName: "battleTotals"
        width: parent.width
        height: 88
        textSize: Theme.textTitle
        myScore: root.logic.MyTotal
        opponentsScore: root.logic.OpponentsTotal
        myShare: myScore / Math.max(1, root.logic.AllPoints)
        opponentsShare: opponentsScore / Math.max(1, root.logic.AllPoints)
    }
    Grid {
        id: grid
        width: parent.width
        flow: Grid.TopToBottom
        rows: 5
        rowSpacing: 10
        columnSpacing: Theme.gap

        Repeater {
            model: root.logic.Rows

            View {
                required property SceneObject item

                width: root.logic.Rows.Count > grid.rows ? (grid.width - grid.columnSpacing) / 2 : grid.width
                height: 104
                of: item
            }
        }
    }
    ButtonRow {
        Button {
            visible: root.logic.HasRanking
            key: "BATTLE_RANKING"
            icon: "leaderboard"
            onClicked: root.logic.OpenRanking()
        }
        Button {
            objectName: "battleResultOk"
            key: "OK"
            color: Theme.vermilion
            onClicked: root.logic.Close()
        }
    }
}
