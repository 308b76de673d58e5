import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// One kanji of a course on a square of practice paper, with its meaning beneath.
Pressable {
    id: root

    required property string kanji
    required property string meaning

    objectName: "kanjiTile"
    width: 172
    height: width + (meaning ? 52 : 0)
    label: kanji
    sound: "Selected"
    scale: pressed ? 0.94 : 1

    Card {
        width: root.width
        height: width
        radius: Theme.radiusSmall
        color: Theme.onDark
        border.width: 2
        border.color: Theme.line

        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 16
            height: 2
            color: Theme.ground
        }
        Rectangle {
            anchors.centerIn: parent
            width: 2
            height: parent.height - 16
            color: Theme.ground
        }
        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -9
            text: root.kanji
            size: 136
            kanji: true
            bold: true
        }
    }
    Label {
        y: root.width + 8
        width: root.width
        height: 44
        text: root.meaning
        size: Theme.textSmall
        fit: true
        elide: Text.ElideRight
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter
    }
}
