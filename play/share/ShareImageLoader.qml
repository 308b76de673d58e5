pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Handwriting
import Tessaro.Ui
import Tessaro.Play

DialogShell {
    id: root

    required property ShareImageLoaderLogic logic

    dialog: logic

    Rectangle {
        id: card
        objectName: "captureBase"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.touchSize / 2
        width: 960
        height: 1080
        color: root.logic.BackgroundColor

        TapBlocker { anchors.fill: parent }
        View {
            x: Theme.margin
            y: Theme.gap
            width: parent.width - 2 * x
            height: 360
            of: root.logic.Sentence
        }
        Row {
            id: letters
            anchors.horizontalCenter: parent.horizontalCenter
            y: 640 - height / 2
            spacing: Theme.gap

            Repeater {
                id: frames
                model: root.logic.DrawnLetters

                PaperSheet {
                    id: sheet

                    required property AnswerInputFrameLogic item

                    objectName: "CopiedFrameForSharing"
                    width: Math.min(480, (card.width - 2 * Theme.margin + Theme.gap) / Math.max(frames.count, 1) - Theme.gap)
                    height: width
                    paper: item ? item.Paper : ""

                    DrawSurfaceView {
                        anchors.fill: parent
                        of: sheet.item ? sheet.item.Surface : null
                    }
                }
            }
        }
        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -footer.height / 2
            width: 420
            height: 420
            visible: !root.logic.Sentence && frames.count === 0
            path: "Sprites/AppIcon.svg"
        }
        Rectangle {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: 150
            color: Theme.indigo

            Row {
                anchors.centerIn: parent
                spacing: Theme.gap

                Label {
                    height: footer.height
                    key: "APP_TITLE"
                    size: Theme.textTitle
                    bold: true
                    color: Theme.onDark
                }
                Label {
                    height: footer.height
                    key: "APP_EXPLANATION"
                    color: Theme.onDarkSoft
                }
            }
        }
    }
    Button {
        anchors.top: card.bottom
        anchors.topMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        width: 420
        key: "UI_CLOSE"
        color: Theme.card
        onClicked: root.logic.Close()
    }
}
