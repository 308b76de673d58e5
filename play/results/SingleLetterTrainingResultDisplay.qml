pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

// One question of a result: its kanji, its sentence and the teacher's mark.
Rectangle {
    id: root

    property string kanji
    property string sentence
    // Or, for a practice, the kinds of reading: [{name, readings}], each name in a column of its own.
    property var readings: []
    // The sentence is written as the question showed it, in the kanji font; the readings of a practice are not.
    property bool isQuestionSentence
    property bool isCorrect
    property bool isKanjiTappable

    signal kanjiClicked

    height: Math.max(144, readingRows.height + 2 * 16)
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
    Column {
        id: readingRows

        readonly property real nameWidth: Math.max(onName.implicitWidth, kunName.implicitWidth)

        anchors.left: tile.right
        anchors.right: mark.left
        anchors.margins: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        visible: root.readings.length > 0
        spacing: 6

        Label { id: onName; visible: false; text: root.readings.length > 0 ? root.readings[0].name : ""; bold: true; size: Theme.textSmall }
        Label { id: kunName; visible: false; text: root.readings.length > 1 ? root.readings[1].name : ""; bold: true; size: Theme.textSmall }
        Repeater {
            model: root.readings

            // Wrapped readings line up under their first line, clear of the name.
            Row {
                id: readingRow

                required property var modelData

                width: readingRows.width
                spacing: 16

                Label {
                    width: readingRows.nameWidth
                    text: readingRow.modelData.name
                    size: Theme.textSmall
                    bold: true
                }
                // One label a reading, so that a long list wraps after a "、" and never inside a reading, in lines
                // as even as the readings allow.
                Column {
                    id: readingLines

                    readonly property list<string> parts: readingRow.modelData.readings.split("、").map(
                        (part, index, all) => part + (index + 1 < all.length ? "、" : ""))

                    width: readingRow.width - readingRows.nameWidth - readingRow.spacing

                    Repeater {
                        model: RichText.BalanceRuns(readingLines.parts,
                                                    Qt.font({ family: Theme.uiFont, pixelSize: Theme.textSmall }),
                                                    readingLines.width)

                        Row {
                            id: line

                            required property var modelData

                            Repeater {
                                model: line.modelData

                                RichLabel {
                                    required property string modelData

                                    markup: modelData
                                    size: Theme.textSmall
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    RichLabel {
        anchors.left: tile.right
        anchors.right: mark.left
        anchors.margins: Theme.gap
        height: parent.height
        visible: root.readings.length === 0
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
        // A teacher marks in red, the circle and the cross alike.
        color: Theme.vermilion
    }
}
