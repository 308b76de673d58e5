import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Item {
    id: root

    required property leaderBoardEntryDisplay modelData

    objectName: modelData.IsMyself ? "myLeaderBoardRow" : "leaderBoardRow"
    height: row.height + (modelData.IsBelowSpacer ? 70 : 0)

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.modelData.IsBelowSpacer
        name: "more_vert"
        color: Theme.inkSoft
    }
    Rectangle {
        id: row
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.touchSize
        radius: Theme.radiusSmall
        color: root.modelData.IsMyself ? Theme.goldPale : Theme.ground
        border.width: root.modelData.IsMyself ? 5 : 0
        border.color: Theme.gold

        Picture {
            id: trophy
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 88
            height: 88
            source: root.modelData.TrophyIcon
            Accessible.role: Accessible.Graphic
            Accessible.name: root.modelData.RankNoText
        }
        Label {
            anchors.fill: trophy
            visible: trophy.status === Image.Null
            text: root.modelData.RankNoText
            bold: true
            color: Theme.indigo
            horizontalAlignment: Text.AlignHCenter
        }
        Pressable {
            id: face
            x: trophy.x + trophy.width + 8
            width: parent.height
            height: parent.height
            label: root.modelData.PlayerName
            onClicked: avatar.smile()

            Avatar {
                id: avatar
                anchors.fill: parent
                anchors.margins: 6
                parts: root.modelData.AvatarParts
                colors: root.modelData.AvatarColors
            }
        }
        Label {
            anchors.left: face.right
            anchors.right: rank.left
            anchors.margins: 12
            height: parent.height
            text: root.modelData.PlayerName
            bold: true
            fit: true
            elide: Text.ElideRight
        }
        Picture {
            id: rank
            anchors.right: value.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 68
            height: 68
            source: root.modelData.RankIcon
        }
        Picture {
            id: value
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            height: 80
            source: root.modelData.ValueBackground

            Label {
                anchors.fill: parent
                anchors.margins: 12
                text: root.modelData.Value
                bold: true
                fit: true
                color: Theme.onDark
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
