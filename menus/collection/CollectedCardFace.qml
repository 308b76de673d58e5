import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A small card: a kanji and, if given, its meaning below it. One not yet collected lies flat on the paper, drawn in
// soft ink that still reads clearly.
Card {
    id: root

    property string kanji
    property string meaning
    property bool collected: true

    radius: Theme.radiusSmall
    color: collected ? Theme.card : Theme.groundDeep
    border.width: collected ? 0 : 3
    border.color: Theme.line

    Label {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: (root.meaning ? -0.07 : -0.01) * root.height
        text: root.kanji
        size: Math.max(1, 0.62 * root.width)
        kanji: true
        bold: true
        color: root.collected ? Theme.ink : Theme.inkSoft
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
