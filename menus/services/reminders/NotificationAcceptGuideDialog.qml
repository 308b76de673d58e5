import QtQuick
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property NotificationAcceptGuideDialogLogic logic

    dialog: logic
    titleKey: "REMINDER_TITLE"

    EmptyState {
        width: parent.width
        icon: "notifications_active"
        key: "NOTIFICATION_GUIDE"
    }
    Button {
        width: parent.width
        key: "OK"
        onClicked: root.logic.Close()
    }
}
