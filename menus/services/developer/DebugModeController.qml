import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

// Small, and at the top's centre, where no screen has a control.
Item {
    id: root

    required property DebugModeControllerLogic logic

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
        Pressable {
            id: shot
            objectName: "shot"
            width: 100
            height: 40
            minimumTarget: 0
            labelKey: "DEVELOPER_SHOT"
            onClicked: root.logic.OnShotPressed()

            Rectangle {
                anchors.fill: parent
                color: shot.pressed ? Theme.gold : Theme.card
            }
            Label {
                anchors.centerIn: parent
                key: "DEVELOPER_SHOT"
                size: 24
                bold: true
            }
        }
    }
}
