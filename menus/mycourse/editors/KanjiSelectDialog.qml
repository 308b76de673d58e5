pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property KanjiSelectDialogLogic logic

    dialog: logic
    titleKey: "MY_COURSE_PICK_KANJI"
    dismissible: false
    // The whole grid, so that where a card with it would not end above the screen's bars it covers them instead.
    wantedContentHeight: gradeRow.height + gridHeight + pickedRow.height + buttons.height + 3 * spacing

    readonly property real gridHeight: 1050

    Label {
        id: gradeRow
        width: parent.width
        height: Theme.touchSize
        key: root.logic.GradeKey
        size: Theme.textLarge
        bold: true
        horizontalAlignment: Text.AlignHCenter

        IconButton {
            objectName: "easierGrade"
            icon: "chevron_left"
            labelKey: "MY_COURSE_EASIER_GRADE"
            color: Theme.ground
            onClicked: root.logic.StepGrade(-1)
        }
        IconButton {
            objectName: "harderGrade"
            anchors.right: parent.right
            icon: "chevron_right"
            labelKey: "MY_COURSE_HARDER_GRADE"
            color: Theme.ground
            onClicked: root.logic.StepGrade(1)
        }
    }
    ScrollGrid {
        id: grid
        width: parent.width
        // The room the other rows leave: all of it on a card that covers the screen, at most the whole grid elsewhere.
        readonly property real room: root.maxContentHeight - gradeRow.height - pickedRow.height - buttons.height
                                     - 3 * root.spacing
        height: root.coversScreen ? room : Math.min(room, root.gridHeight)
        cellWidth: Math.floor(rowWidth / 6)
        cellHeight: cellWidth
        model: root.logic.Letters

        delegate: CardButton {
            id: cell

            required property string modelData

            objectName: "pick" + modelData
            width: grid.cellWidth - 14
            height: width
            radius: Theme.radiusSmall
            label: modelData
            selected: root.logic.SelectedKanji.includes(modelData)
            enabled: selected || root.logic.IsMoreKanjiSelectable
            color: selected ? Theme.goldPale : Theme.ground
            transform: Translate { x: 7 }
            onClicked: root.logic.Toggle(modelData)

            Label {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -3
                text: cell.modelData
                size: 84
                kanji: true
                bold: true
            }
        }
    }
    // The kanji picked so far, each on a tile of its own so that even a lone 一 reads as a letter; the newest in sight.
    Item {
        id: pickedRow
        width: parent.width
        height: 84

        FormNote {
            anchors.fill: parent
            visible: root.logic.SelectedKanji === ""
            key: "MY_COURSE_PICK_KANJI_NOTE"
            size: Theme.textSmall
        }
        ListView {
            id: picked
            objectName: "pickedKanji"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, contentWidth)
            height: parent.height
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            interactive: contentWidth > parent.width
            model: Array.from(root.logic.SelectedKanji)
            onCountChanged: positionViewAtEnd()

            delegate: Card {
                id: pickedTile

                required property string modelData

                width: 76
                height: 76
                y: 4
                radius: Theme.radiusSmall
                border.width: 2
                border.color: Theme.line

                Label {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -2
                    text: pickedTile.modelData
                    size: 54
                    kanji: true
                    bold: true
                    color: Theme.indigo
                }
            }
        }
    }
    FormButtons {
        id: buttons
        dialog: root.logic
        name: "pick"
        isOkEnabled: root.logic.SelectedKanji !== ""
        onAccepted: root.logic.Close()
    }
}
