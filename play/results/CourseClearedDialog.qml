import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

Dialog {
    id: root

    required property CourseClearedDialogLogic logic

    dialog: logic
    dismissible: false

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        height: width
        radius: width / 2
        color: Theme.goldPale
        border.width: 8
        border.color: Theme.gold

        Icon {
            anchors.centerIn: parent
            name: "flag"
            size: 124
            color: Theme.vermilion
        }
    }
    Label {
        objectName: "clearedCaption"
        width: parent.width
        height: 130
        text: root.logic.DialogMessage
        size: 72
        bold: true
        fit: true
        color: Theme.indigo
        horizontalAlignment: Text.AlignHCenter
    }
    Button {
        objectName: "next"
        width: parent.width
        visible: root.logic.HasNext
        enabled: root.logic.IsNextEnabled
        key: "COURSE_NEXT"
        icon: "play_arrow"
        color: Theme.vermilion
        onClicked: root.logic.OnNextSelected()
    }
    ButtonRow {
        Button {
            objectName: "exit"
            key: "COURSE_EXIT"
            color: Theme.card
            onClicked: root.logic.Close()
        }
        Button {
            objectName: "replay"
            visible: root.logic.HasReplay
            key: "COURSE_REPLAY"
            icon: "replay"
            onClicked: root.logic.OnReplaySelected()
        }
    }
}
