import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Dialog {
    id: root

    required property MessageBoxDialogLogic logic

    dialog: logic
    dismissible: false
    cardWidth: 760

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.logic.IsBusy
    }
    RichLabel {
        objectName: "messageBoxText"
        width: parent.width
        markup: root.logic.DialogMessage
        balanced: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
