import QtQuick
import Tessaro.Engine
import Tessaro.Ui

CardButton {
    id: root

    required property var face
    readonly property bool isWide: width > 600

    objectName: face.name
    labelKey: face.captionKey

    Label {
        id: emblem
        x: root.isWide ? 44 : 22
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -size * 0.06
        text: root.face.emblem
        size: Math.min(root.height * 0.7, root.isWide ? 140 : 108)
        kanji: true
        bold: true
        color: Theme.indigo
    }
    Column {
        anchors.left: emblem.right
        anchors.right: parent.right
        anchors.leftMargin: emblem.x
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter

        Label {
            // Clear of the medal by a gap, not touching it.
            width: parent.width - (rank.visible ? rank.width + Theme.gap : 0)
            height: size * 1.3
            key: root.face.captionKey
            size: Math.min(root.height * 0.38, root.isWide ? 64 : 52)
            bold: true
            fit: true
        }
        Label {
            objectName: "subCaption"
            width: parent.width
            height: size * 1.45
            key: root.face.subCaptionKey
            size: root.isWide ? 34 : Theme.textSmall
            fit: true
            color: Theme.inkSoft
        }
    }
    Icon {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: root.isWide
        name: "chevron_right"
        color: Theme.disabled
    }
    Picture {
        id: rank
        objectName: "rank"
        x: parent.width - width - (root.isWide ? 84 : 14)
        y: root.isWide ? (parent.height - height) / 2 : Math.max(parent.height / 2 - height + 8, 6)
        width: root.isWide ? 92 : 66
        height: width
        source: root.face.rankIcon
        visible: status === Image.Ready
    }
}
