import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A small card: a kanji and, if given, its meaning below it.
Card {
    id: root

    property string kanji
    property string meaning

    radius: Theme.radiusSmall

    Label {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: (root.meaning ? -0.07 : -0.01) * root.height
        text: root.kanji
        size: Math.max(1, 0.62 * root.width)
        kanji: true
        bold: true
    }
    Label {
        x: 8
        y: 0.72 * root.height
        width: root.width - 16
        height: 0.22 * root.height
        text: root.meaning
        size: Theme.textSmall
        fit: true
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter
    }
}
