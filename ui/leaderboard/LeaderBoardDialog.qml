pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Dialog {
    id: root

    required property LeaderBoardDialogLogic logic

    dialog: logic
    title: logic.TitleText
    cardWidth: 1000
    padding: 32
    // The whole list, so that a card too tall to end above the screen's bars covers them instead.
    wantedContentHeight: heading.height + period.height + root.listHeight + 2 * spacing

    readonly property real listHeight: 1250

    Item {
        id: heading
        width: parent.width
        height: 96

        Label {
            x: 12
            width: myRank.x - Theme.gap
            height: parent.height
            key: root.logic.CategoryKey
            size: Theme.textLarge
            bold: true
            fit: true
            color: Theme.indigo
        }
        Label {
            id: myRank
            objectName: "myRanking"
            anchors.right: help.left
            height: parent.height
            text: root.logic.MyRankingText
            bold: true
            color: Theme.vermilion
        }
        IconButton {
            id: help
            objectName: "leaderBoardHelp"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon: "help_outline"
            labelKey: "LEADER_BOARD_HELP"
            flat: true
            onClicked: root.logic.OnHelpButtonClicked()
        }
    }
    Tabs {
        id: period
        width: parent.width
        keys: ["LEADER_BOARD_SEASON", "LEADER_BOARD_MONTH"]
        current: root.logic.IsEntirePeriod ? 0 : 1
        onChosen: index => root.logic.SetTargetPeriod(index === 0)
    }
    Item {
        width: parent.width
        height: Math.min(root.maxContentHeight - heading.height - period.height - 2 * root.spacing, root.listHeight)

        ScrollList {
            id: list
            anchors.fill: parent
            spacing: 12
            model: root.logic.Rows
            delegate: LeaderBoardEntryDisplay { width: list.rowWidth }
        }
        EmptyState {
            anchors.centerIn: parent
            visible: key !== ""
            key: root.logic.NoticeKey
            icon: "emoji_events"
            loading: root.logic.IsLoading
        }
    }
}
