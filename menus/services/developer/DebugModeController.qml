import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

// Small, and at the top's centre, where no screen has a control.
Item {
    id: root

    required property DebugModeControllerLogic logic

    component Tool: Pressable {
        id: tool

        width: 120
        height: 40
        minimumTarget: 0

        Rectangle {
            anchors.fill: parent
            color: tool.pressed ? Theme.gold : Theme.card
        }
        Label {
            anchors.centerIn: parent
            key: tool.labelKey
            size: 24
            bold: true
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4

        Rectangle {
            objectName: "debugModeIndicator"
            width: 240
            height: 40
            color: Theme.vermilion

            Label {
                anchors.centerIn: parent
                key: "DEVELOPER_MODE"
                size: 24
                bold: true
                color: Theme.onDark
            }
        }
        Tool { objectName: "shot"; labelKey: "DEVELOPER_SHOT"; onClicked: root.logic.OnShotPressed() }
        Tool { objectName: "sendLog"; labelKey: "DEVELOPER_SEND_LOG"; onClicked: root.logic.OnSendLogPressed() }
    }
}
