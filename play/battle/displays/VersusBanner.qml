import QtQuick
import Tessaro.Engine
import Tessaro.Play

// One player's half of the versus card: the portrait at the left, unless `mirrored`.
Rectangle {
    id: root

    required property ContestantBadge badge
    property bool mirrored: false

    component Chip: Rectangle {
        property alias text: caption.text
        property alias textColor: caption.color

        width: caption.implicitWidth + Theme.margin
        height: 64
        radius: height / 2
        color: Theme.card

        Label {
            id: caption
            anchors.centerIn: parent
            size: Theme.textSmall
            bold: true
        }
    }

    width: 1070
    height: 400
    radius: Theme.radiusLarge
    color: badge.Color
    border.width: 8
    border.color: Theme.card

    Rectangle {
        id: portrait
        anchors.verticalCenter: parent.verticalCenter
        x: root.mirrored ? root.width - width - 90 : 90
        width: 310
        height: width
        radius: width / 2
        color: Theme.ground

        View {
            anchors.fill: parent
            anchors.margins: 22
            of: root.badge.Avatar
        }
        Picture {
            x: root.mirrored ? -20 : parent.width - width + 20
            y: parent.height - height + 14
            width: 116
            height: width
            source: root.badge.RankIcon
            Accessible.name: qsTrId("BATTLE_RANK")
        }
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: root.mirrored ? 70 : portrait.x + portrait.width + 56
        width: (root.mirrored ? portrait.x : root.width) - x - 56
        spacing: 14

        Label {
            width: parent.width
            height: 104
            text: root.badge.Name
            size: 72
            bold: true
            fit: true
            color: Theme.onDark
        }
        Label {
            text: root.badge.WinLoss
            size: Theme.textLarge
            color: Theme.onDark
        }
        Row {
            spacing: 14

            Chip {
                visible: root.badge.Rate !== ""
                text: qsTrId("BATTLE_RATE") + " " + root.badge.Rate
                textColor: root.color
            }
            Chip {
                visible: root.badge.Streak !== ""
                text: root.badge.Streak
                color: Theme.gold
            }
        }
    }
}
