import QtQuick
import Tessaro.Engine

// A kanji over two chips: how well it is written, and how well it is read.
Rectangle {
    id: root

    required property var label

    radius: Theme.radiusSmall
    color: Theme.onDark
    border.width: 2
    border.color: Theme.line

    Label {
        width: parent.width
        height: chips.y - 4
        text: root.label.kanji
        size: 72
        kanji: true
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        id: chips
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 10
        spacing: 6

        Rectangle { width: 42; height: 18; radius: 9; color: root.label.writing }
        Rectangle { width: 42; height: 18; radius: 9; color: root.label.reading }
    }
}
