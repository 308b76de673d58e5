import QtQuick
import Tessaro.Ui

Button {
    id: root

    required property PushButtonLogic logic

    key: logic.CaptionKey

    DrivenBy {
        button: root.logic
        face: root
    }
}
