import QtQuick
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property UpdateRequestDialogLogic logic

    objectName: "updateRequest"
    dialog: logic
    titleKey: "UPDATE_REQUEST_TITLE"

    EmptyState {
        width: parent.width
        icon: "system_update"
        key: "UPDATE_REQUEST_MESSAGE"
    }
    Button {
        width: parent.width
        key: "OK"
        onClicked: root.logic.Close()
    }
}
