import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

// The top of the home screen: the player's avatar, the game's name, coins, sound and sharing.
Rectangle {
    id: root

    required property MainPanelLogic home
    // The course switch lies over the rest.
    readonly property real freeHeight: height - Theme.touchSize / 2
    // Over the switch, a balloon that points at it stands clear of the title: the banner grows to hold both.
    readonly property real guideRoom: 110
    readonly property real neededHeight: titles.height + Theme.gap + guideRoom + Theme.touchSize / 2

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.indigoDark }
        GradientStop { position: 1; color: Theme.indigo }
    }

    Pressable {
        id: face
        objectName: "avatar"
        x: Theme.margin
        y: Math.max(root.freeHeight - height - 40, 10)
        width: Math.min(root.freeHeight - 20, 250)
        height: width
        labelKey: "HOME_EDIT_AVATAR"
        scale: pressed ? 0.94 : 1
        onClicked: root.home.OpenAvatarEditDialog()

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.ground
        }
        View {
            anchors.fill: parent
            anchors.margins: 10
            of: root.home.Avatar
        }
        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 66
            height: 66
            radius: 33
            color: Theme.gold
            border.width: 5
            border.color: Theme.indigo

            Icon {
                anchors.centerIn: parent
                name: "edit"
                size: 36
                color: Theme.ink
            }
        }
    }
    Column {
        id: titles
        anchors.left: face.right
        anchors.right: actions.left
        anchors.leftMargin: 36
        y: Math.min(face.y + (face.height - height) / 2, root.freeHeight - root.guideRoom - height)
        spacing: -8

        Label {
            objectName: "appTitle"
            key: "APP_TITLE"
            size: 104
            bold: true
            color: Theme.onDark
        }
        Label {
            objectName: "motto"
            width: parent.width
            height: 60
            key: "HOME_MOTTO"
            size: 42
            kanji: true
            bold: true
            fit: true
            color: Theme.onDarkSoft
        }
    }
    TotalCoinDisplay {
        objectName: "coins"
        anchors.right: parent.right
        anchors.rightMargin: 36
        y: 26
    }
    Row {
        id: actions
        objectName: "homeActions"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: 112

        SoundButton {}
        IconButton {
            objectName: "shareApp"
            icon: "share"
            labelKey: "HOME_SHARE_APP"
            flat: true
            iconColor: Theme.onDark
            onClicked: root.home.ShareThisApp()
        }
    }
}
