import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property MyCourseCopyDialogLogic logic

    component Caption: RichLabel {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.touchSize
        size: Theme.textLarge
        bold: true
        fit: true
    }

    dialog: logic
    titleKey: "MY_COURSE_COPY"

    Rectangle {
        width: parent.width
        height: 140
        radius: Theme.radius
        color: Theme.ground

        Caption { markup: root.logic.SourceCaption }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Icon { name: "arrow_downward" }
        Label { height: 64; key: "MY_COURSE_COPY_TO"; color: Theme.inkSoft }
    }
    CardButton {
        objectName: "copyTarget"
        width: parent.width
        height: 140
        color: Theme.goldPale
        labelKey: "MY_COURSE_COPY_TO"
        onClicked: root.logic.OnCopyTargetSelectClicked()

        Caption { markup: root.logic.TargetCaption }
        Icon {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            name: "expand_more"
        }
    }
    Item { width: 1; height: 1 }
    FormButtons { dialog: root.logic; name: "copy"; okKey: "MY_COURSE_COPY"; onAccepted: root.logic.OnCopyClicked() }
}
