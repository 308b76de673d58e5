import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property SpecificOtherAppDialogLogic logic

    dialog: logic
    titleKey: logic.TitleKey

    EmptyState {
        width: parent.width
        icon: "sports_esports"
        key: "OTHER_APP_MESSAGE"
    }
    ButtonRow {
        Button {
            key: "CANCEL"
            color: Theme.card
            onClicked: root.logic.Close()
        }
        Button {
            key: "OTHER_APP_DOWNLOAD"
            icon: "open_in_new"
            onClicked: root.logic.OnDownloadSelected()
        }
    }
}
