import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Pressable {
    id: root

    required property LinkButtonLogic logic

    objectName: "link"
    implicitWidth: address.implicitWidth
    implicitHeight: Theme.touchSize
    visible: logic.LinkText !== ""
    label: logic.LinkText
    onClicked: logic.OpenLink()

    Label {
        id: address
        anchors.fill: parent
        text: root.logic.LinkText
        color: root.pressed ? Theme.vermilion : Theme.blue
        font.underline: true
        elide: Text.ElideMiddle
        horizontalAlignment: Text.AlignHCenter
    }
}
