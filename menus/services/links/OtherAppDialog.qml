import QtQuick
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property OtherAppDialogLogic logic

    dialog: logic
    titleKey: "OTHER_APPS"

    LinkList {
        width: parent.width
        entries: root.logic.Entries
        onChosen: address => root.logic.OpenStoreUrl(address)
    }
}
