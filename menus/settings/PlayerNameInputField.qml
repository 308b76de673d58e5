import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Item {
    id: root

    required property PlayerNameInputFieldLogic logic

    implicitHeight: Theme.touchSize

    Label {
        x: Theme.gap
        height: parent.height
        key: "SETTINGS_NAME"
    }
    SelectableInputField {
        objectName: "playerName"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        width: 0.55 * parent.width
        height: parent.height - 12
        size: Theme.textBody
        placeholderKey: "SETTINGS_NAME"
        value: root.logic.Name
        onCommitted: text => root.logic.DisplayText(text)
    }
}
