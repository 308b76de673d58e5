pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

Dialog {
    id: root

    required property TrainingResultDialogLogic logic

    dialog: logic
    titleKey: logic.IsPractice ? "PRACTICE_RESULT" : "TRAINING_RESULT"
    dismissible: false
    padding: 36

    Label {
        id: score
        objectName: "score"
        width: parent.width
        height: visible ? 150 : 0
        visible: !root.logic.IsPractice
        text: root.logic.Score + qsTrId("SCORE_POSTFIX")
        size: 116
        bold: true
        color: root.logic.IsPerfect ? Theme.vermilion : Theme.indigo
        horizontalAlignment: Text.AlignHCenter
    }
    ScrollList {
        id: list
        objectName: "results"
        width: parent.width
        height: Math.min(contentHeight, root.maxContentHeight - score.height - buttons.height - 2 * Theme.gap)
        // The rows stay as they are; where they all fit the list does not scroll.
        interactive: contentHeight > height
        spacing: 12
        model: root.logic.Rows

        delegate: SingleLetterTrainingResultDisplay {
            required property var modelData

            width: list.rowWidth
            kanji: modelData.kanji
            sentence: modelData.sentence
            readings: modelData.readings
            isQuestionSentence: !root.logic.IsPractice
            isCorrect: modelData.isCorrect
            isKanjiTappable: !root.logic.IsPractice
            onKanjiClicked: root.logic.OnKanjiSelected(kanji)
        }
    }
    ButtonRow {
        id: buttons

        Button {
            objectName: "ranking"
            visible: root.logic.HasRanking
            key: "SHOW_RANKING"
            icon: "leaderboard"
            color: Theme.card
            onClicked: root.logic.OnRankingSelected()
        }
        Button {
            key: "OK"
            color: Theme.vermilion
            onClicked: root.logic.Close()
        }
    }

    backdrop: Confetti {
        anchors.fill: parent
        running: root.logic.IsPerfect && root.logic.Clips.Presence === 1
    }
}
