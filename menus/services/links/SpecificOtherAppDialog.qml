import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property SpecificOtherAppDialogLogic logic

    dialog: logic
    titleKey: logic.TitleKey

    EmptyState {
        width: parent.width
        visible: root.logic.AppName === ""
        icon: "sports_esports"
        key: "OTHER_APP_MESSAGE"
    }
    // The app itself: its name, what it is, and where the link leads.
    Rectangle {
        objectName: "otherApp"
        width: parent.width
        height: about.y + about.height + Theme.gap
        visible: root.logic.AppName !== ""
        radius: Theme.radius
        color: Theme.ground

        Rectangle {
            id: badge
            x: Theme.gap
            y: Theme.gap
            width: 120
            height: 120
            radius: Theme.radius
            color: icon.visible ? "transparent" : Theme.indigo

            // The app's own icon, when the distributor names one.
            Picture {
                id: icon
                anchors.fill: parent
                visible: status === Image.Ready
                source: root.logic.Icon
            }
            Icon {
                anchors.centerIn: parent
                visible: !icon.visible
                name: "sports_esports"
                size: 72
                color: Theme.onDark
            }
        }
        Label {
            id: name
            anchors.left: badge.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            y: Theme.gap
            height: 72
            text: root.logic.AppName
            size: Theme.textLarge
            bold: true
            fit: true
            color: Theme.indigo
        }
        Label {
            anchors.left: name.left
            anchors.right: name.right
            y: name.y + name.height
            height: 48
            visible: text !== ""
            text: root.logic.Site
            size: Theme.textSmall
            color: Theme.inkSoft
        }
        Label {
            id: about
            x: Theme.gap
            y: badge.y + badge.height + Theme.gap
            width: parent.width - 2 * Theme.gap
            text: RichText.KeepPhrases(root.logic.About || qsTrId("OTHER_APP_MESSAGE"))
            size: Theme.textBody
            wrapMode: Text.Wrap
            balanced: true
        }
    }
    ButtonRow {
        Button {
            key: "CANCEL"
            color: Theme.card
            onClicked: root.logic.Close()
        }
        Button {
            key: "OTHER_APP_DOWNLOAD"
            icon: "open_in_new"
            onClicked: root.logic.OnDownloadSelected()
        }
    }
}
