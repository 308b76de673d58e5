import QtQuick
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property OfficialSnsDialogLogic logic

    dialog: logic
    titleKey: "OFFICIAL_SNS"

    LinkList {
        width: parent.width
        entries: root.logic.Entries
        onChosen: address => root.logic.OpenUrl(address)
    }
}
