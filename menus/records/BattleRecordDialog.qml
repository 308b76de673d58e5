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
        width: parent.width
        height: Math.min(contentHeight, root.maxContentHeight)
        contentHeight: column.height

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
