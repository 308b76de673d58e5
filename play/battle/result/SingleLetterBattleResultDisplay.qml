import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

Item {
    id: root

    required property SingleLetterBattleResultDisplayLogic logic

    Button {
        id: letter
        objectName: "resultKanji:" + root.logic.Kanji
        width: root.height
        height: width
        radius: Theme.radiusSmall
        color: Theme.card
        label: root.logic.Kanji
        onClicked: root.logic.kanjiTapped()

        Label {
            anchors.centerIn: parent
            text: root.logic.Kanji
            size: 66
            kanji: true
            bold: true
        }
    }
    ScoreBar {
        objectName: "questionScores"
        anchors.verticalCenter: parent.verticalCenter
        x: letter.width + 12
        width: root.width - x
        height: 52
        textSize: Theme.textSmall
        myShare: root.logic.MyShare
        opponentsShare: root.logic.OpponentsShare
        myScore: root.logic.MyScore
        opponentsScore: root.logic.OpponentsScore
    }
}
