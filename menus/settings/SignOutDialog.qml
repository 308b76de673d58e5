import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property SignOutDialogLogic logic

    dialog: logic
    titleKey: "SETTINGS_ACCOUNT"

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "cloud_done"
        size: 140
        color: Theme.green
    }
    RichLabel {
        objectName: "accountStatus"
        width: parent.width
        bottomPadding: Theme.gap
        markup: root.logic.CurrentStatusText
        balanced: true
        size: Theme.textLarge
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    Button {
        width: parent.width
        key: "SIGN_OUT_BUTTON"
        onClicked: root.logic.OnSignOutButtonPressed()
    }
    Button {
        width: parent.width
        key: "DELETE_ACCOUNT_BUTTON"
        color: Theme.card
        textColor: Theme.vermilion
        onClicked: root.logic.OnDeleteAndSignOutButtonPressed()
    }
    Button {
        width: parent.width
        key: "SIGN_OUT_DATA_QUESTION"
        icon: "help_outline"
        color: Theme.card
        onClicked: root.logic.OnClearSettingDialog()
    }
}
