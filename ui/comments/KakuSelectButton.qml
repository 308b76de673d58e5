import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// One numbered stroke. It is ticked when chosen, and greyed and ticked when it has a comment already.
Button {
    id: root

    property int kakuNo
    property int kakuState

    objectName: "kaku" + kakuNo
    enabled: kakuState !== KakuSelectDialogLogic.Commented
    text: qsTrId("COMMENT_KAKU_NO").replace("{0}", kakuNo)
    color: kakuState === KakuSelectDialogLogic.Selected ? Theme.green : Theme.card
    sound: "Switched"
    Accessible.checked: kakuState !== KakuSelectDialogLogic.Free

    Icon {
        x: parent.width - width - 8
        y: 6
        visible: root.kakuState !== KakuSelectDialogLogic.Free
        name: "check"
        size: 32
        color: root.enabled ? Theme.onDark : Theme.outOfReachInk
    }
}
