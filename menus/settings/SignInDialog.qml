import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property SignInDialogLogic logic

    dialog: logic
    titleKey: "SIGN_IN_TITLE"
    spacing: 40

    EmptyState {
        width: parent.width
        icon: "devices"
        key: "SIGN_IN_EXPLANATION"
    }
    Button {
        width: parent.width
        key: "SIGN_IN_WITH_GOOGLE"
        icon: "open_in_new"
        onClicked: root.logic.OnSignInWithGoogleButtonPressed()
    }
}
