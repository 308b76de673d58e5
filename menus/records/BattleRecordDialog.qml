pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property BattleRecordDialogLogic logic

    dialog: logic
    titleKey: "RECORD_BATTLES_TITLE"
    cardWidth: 1000
    padding: 32

    ScrollArea {
        objectName: "battleRecords"
        width: parent.width
        height: Math.min(contentHeight, Controls.wholeRows(root.maxContentHeight, rowPitch, column.spacing))
        contentHeight: column.height
        // Every row is as tall as the first.
        rowPitch: column.children.length > 0 ? column.children[0].height + column.spacing : 0

        Column {
            id: column
            width: parent.width
            spacing: 14

            Repeater {
                model: root.logic.Rows

                WinLossRecordDisplay {
                    required property int index
                    required property var modelData

                    width: column.width
                    record: modelData
                    hasRanking: root.logic.HasRanking
                    onRankingClicked: root.logic.OnRankingButtonClicked(index)
                }
            }
        }
    }
}
