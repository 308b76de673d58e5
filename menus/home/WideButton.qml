import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A genre, with a kanji for its emblem, or a My Course, with an icon.
CardButton {
    id: root

    required property var face
    property color accent: Theme.indigo
    readonly property bool isMyCourse: face.icon !== undefined

    objectName: face.name
    label: face.caption

    Rectangle {
        id: emblem
        objectName: "emblem"
        x: 28
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(root.height - 36, 176)
        height: width
        radius: Theme.radius - 6
        color: root.accent

        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -size * 0.06
            text: root.face.emblem ?? ""
            size: emblem.width * 0.68
            kanji: true
            bold: true
            color: Theme.onDark
        }
        Icon {
            anchors.centerIn: parent
            name: root.face.icon ?? ""
            size: emblem.width * 0.56
            color: Theme.onDark
        }
    }
    Column {
        anchors.left: emblem.right
        anchors.right: badge.visible ? badge.left : chevron.left
        anchors.leftMargin: 32
        anchors.verticalCenter: parent.verticalCenter

        Label {
            objectName: "caption"
            width: parent.width
            height: size * 1.45
            text: root.face.caption
            size: root.isMyCourse ? 38 : 50
            bold: true
            fit: true
        }
        RichLabel {
            objectName: "subCaption"
            width: parent.width
            height: size * 1.5
            markup: root.face.subCaption
            size: root.isMyCourse ? 40 : 34
            fit: true
            color: root.isMyCourse ? Theme.indigo : Theme.inkSoft
        }
    }
    Picture {
        id: badge
        objectName: "badge"
        anchors.right: chevron.left
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 84
        source: root.face.badge
        visible: status === Image.Ready
    }
    Icon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_right"
        color: Theme.disabled
    }
}
