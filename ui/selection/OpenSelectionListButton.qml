import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Pressable {
    id: root

    required property OpenSelectionListButtonLogic logic

    objectName: logic.SettingKey
    implicitHeight: Theme.touchSize
    label: caption.text + ": " + value.text
    sound: "Switched"
    onClicked: logic.OnClicked()

    Rectangle {
        anchors.fill: parent
        visible: root.pressed
        radius: Theme.radiusSmall
        color: Theme.groundDeep
    }
    Label {
        id: caption
        x: Theme.gap
        width: value.x - x - Theme.gap
        height: parent.height
        key: root.logic.SettingKey
        fit: true
    }
    Label {
        id: value
        anchors.right: arrow.left
        width: 0.42 * parent.width
        height: parent.height
        key: root.logic.ValueKey
        bold: true
        fit: true
        color: Theme.blue
        horizontalAlignment: Text.AlignRight
    }
    Icon {
        id: arrow
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_right"
        color: Theme.inkSoft
    }
}
