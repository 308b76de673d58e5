import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// One of the player's stroke comments, with a button to delete it.
Rectangle {
    id: root

    property string caption
    property string comment

    signal deleted

    objectName: "commentRow"
    height: 140
    radius: Theme.radius
    color: Theme.ground

    Column {
        anchors { left: parent.left; leftMargin: Theme.gap; right: remove.left; verticalCenter: parent.verticalCenter }

        Label {
            width: parent.width
            height: 44
            text: root.caption
            size: Theme.textSmall
            bold: true
            fit: true
            color: Theme.blue
        }
        Label {
            width: parent.width
            height: 64
            text: root.comment
            fit: true
        }
    }
    IconButton {
        id: remove
        objectName: "deleteComment"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        icon: "delete"
        iconColor: Theme.inkSoft
        labelKey: "COMMENT_DELETE"
        flat: true
        onClicked: root.deleted()
    }
}
