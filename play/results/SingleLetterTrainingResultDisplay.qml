import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

// One question of a result: its kanji, its sentence and the teacher's mark.
Rectangle {
    id: root

    property string kanji
    property string sentence
    // The sentence is written as the question showed it, in the kanji font; the readings of a practice are not.
    property bool isQuestionSentence
    property bool isCorrect
    property bool isKanjiTappable

    signal kanjiClicked

    height: 144
    radius: Theme.radius
    color: Theme.ground

    CardButton {
        id: tile
        objectName: "resultKanji"
        x: 12
        y: 10
        width: Theme.touchSize
        height: width
        radius: Theme.radiusSmall
        enabled: root.isKanjiTappable
        opacity: 1
        label: root.kanji
        onClicked: root.kanjiClicked()

        Label {
            anchors.centerIn: parent
            text: root.kanji
            size: Theme.textHuge
            kanji: true
            bold: true
        }
    }
    RichLabel {
        anchors.left: tile.right
        anchors.right: mark.left
        anchors.margins: Theme.gap
        height: parent.height
        markup: root.sentence
        kanji: root.isQuestionSentence
        bold: root.isQuestionSentence
        fit: true
        wrapMode: Text.Wrap
    }
    Icon {
        id: mark
        objectName: root.isCorrect ? "correctMark" : "wrongMark"
        x: parent.width - width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        name: root.isCorrect ? "radio_button_unchecked" : "close"
        size: 88
        color: root.isCorrect ? Theme.vermilion : Theme.blue
    }
}
