import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Rectangle {
    id: root

    required property KanjiSquareLogic logic

    objectName: "kanjiSquare"
    radius: Theme.radiusSmall
    color: Theme.onDark
    border.width: 3
    border.color: Theme.line

    Rectangle {
        anchors.centerIn: parent
        width: 2
        height: root.height - Theme.gap
        color: Theme.groundDeep
    }
    Rectangle {
        anchors.centerIn: parent
        width: root.width - Theme.gap
        height: 2
        color: Theme.groundDeep
    }
    Label {
        objectName: "kanjiLetter"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -0.04 * root.height
        visible: !root.logic.Display
        text: root.logic.Kanji
        size: Math.max(1, 0.82 * root.width)
        kanji: true
        bold: true
    }
    View {
        anchors.fill: parent
        of: root.logic.Display
    }
}
