import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Pressable {
    id: root

    required property CheckBoxLogic logic
    property string key

    height: Theme.touchSize
    labelKey: key
    sound: "Switched"
    onClicked: logic.Toggle()
    Accessible.role: Accessible.CheckBox
    Accessible.checked: logic.IsOn

    Rectangle {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: 68
        height: 68
        radius: Theme.radiusSmall
        scale: root.pressed ? 0.9 : 1
        color: root.logic.IsOn ? Theme.green : Theme.card
        border.width: 4
        border.color: root.logic.IsOn ? Theme.green : Theme.inkSoft

        Icon {
            anchors.centerIn: parent
            visible: root.logic.IsOn
            name: "check"
            size: 56
            color: Theme.onDark
        }
    }
    Label {
        anchors.fill: parent
        anchors.leftMargin: box.width + Theme.gap
        key: root.key
        size: 34
        fit: true
        balanced: true
        wrapMode: Text.Wrap
    }
}
