import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Dialog {
    id: root

    required property HintDialogLogic logic

    dialog: logic
    titleKey: "UI_HINT"

    RichLabel {
        width: parent.width
        markup: root.logic.DialogMessage
        balanced: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
