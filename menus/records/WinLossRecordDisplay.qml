import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// The battle record of one grade or genre.
Rectangle {
    id: root

    required property var record
    property bool hasRanking

    signal rankingClicked

    objectName: "battleRecord"
    height: 124
    radius: Theme.radius
    color: Theme.ground

    // A grade's badge, wide enough that its name reads at the small text size.
    Picture {
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 224
        height: 90
        source: root.record.gradeCaption
    }
    // A genre's name, wide enough for the longest on one line.
    Label {
        x: Theme.gap
        width: 340
        height: parent.height
        key: root.record.genreKey
        size: 36
        bold: true
        fit: true
        wrapMode: Text.Wrap
        color: Theme.indigo
    }
    Column {
        x: root.record.genreKey ? 388 : 270
        anchors.verticalCenter: parent.verticalCenter
        width: rank.x - x - 8

        Label {
            width: parent.width
            height: 56
            text: root.record.winLoss
            bold: true
            fit: true
            elide: Text.ElideRight
        }
        // Kept clear of the medal however long the run.
        Label {
            width: parent.width
            height: 42
            visible: text !== ""
            text: root.record.streak
            size: Theme.textSmall
            bold: true
            elide: Text.ElideRight
            color: Theme.goldDeep
        }
    }
    Picture {
        id: rank
        x: parent.width - width - (root.hasRanking ? ranking.width + 8 : Theme.gap)
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 84
        source: root.record.rankIcon
    }
    IconButton {
        id: ranking
        objectName: "ranking"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.hasRanking
        icon: "leaderboard"
        labelKey: "CATEGORY_BATTLE_RANKING"
        flat: true
        onClicked: root.rankingClicked()
    }
}
