import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property ReminderSettingDialogLogic logic

    objectName: "reminderDialog"
    dialog: logic
    titleKey: "REMINDER_TITLE"

    Label {
        width: parent.width
        key: "REMINDER_MESSAGE"
        balanced: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    Item {
        width: parent.width
        height: 5 * Theme.touchSize

        Rectangle {
            anchors.centerIn: parent
            width: 600
            height: Theme.touchSize
            radius: Theme.radius
            color: Theme.goldPale

            Label {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -6
                text: ":"
                size: 72
                bold: true
                color: Theme.indigo
            }
        }
        View {
            objectName: "hourWheel"
            anchors.right: parent.horizontalCenter
            width: 260
            height: parent.height
            of: root.logic.HourSettingScroller
        }
        View {
            objectName: "minuteWheel"
            anchors.left: parent.horizontalCenter
            width: 260
            height: parent.height
            of: root.logic.MinuteSettingScroller
        }
    }
    Button {
        objectName: "reminderNext"
        width: parent.width
        key: "REMINDER_CONFIRM"
        color: Theme.vermilion
        onClicked: root.logic.OnFinished()
    }
}
