import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property MyCourseQuestionEntryEditDialogLogic logic
    readonly property EditableLetterLayoutPlateLogic plate: logic.Plate
    readonly property bool hasSelection: plate.SelectedKanji !== ""

    objectName: "sentenceEditor"
    dialog: logic
    titleKey: logic.IsNew ? "MY_COURSE_ADD_QUESTION" : "MY_COURSE_EDIT_QUESTION"
    dismissible: false
    cardWidth: 1010
    padding: 32
    spacing: 18
    // The plate at its full height, with the rows above and below it: a card too tall for that covers the screen.
    wantedContentHeight: rowsAroundPlate + plateHeight

    readonly property real plateHeight: 460
    // What the rows above and below the plate take, with the spacing between them.
    readonly property real rowsAroundPlate: 794

    Item {
        width: parent.width
        height: Theme.touchSize

        PlaceStepper {
            number: root.logic.Number
            canMoveEarlier: root.logic.CanMoveEarlier
            canMoveLater: root.logic.CanMoveLater
            onMovedEarlier: root.logic.OnDecrementButtonClicked()
            onMovedLater: root.logic.OnIncrementButtonClicked()
        }
        IconButton {
            objectName: "deleteQuestion"
            anchors.right: parent.right
            visible: !root.logic.IsNew
            icon: "delete"
            labelKey: "MY_COURSE_DELETE"
            color: Theme.ground
            iconColor: Theme.vermilion
            onClicked: root.logic.OnDeleteClicked()
        }
    }
    SelectableInputField {
        id: field
        objectName: "sentence"
        width: parent.width
        height: 224
        lines: 3
        value: root.plate.PlainText
        placeholderKey: "MY_COURSE_SENTENCE_PLACEHOLDER"
        onSelected: root.plate.UnselectAllLetters()
        onCommitted: text => root.logic.OnQuestionTextSubmitted(text)
    }
    Tabs {
        width: parent.width
        keys: ["MY_COURSE_AUTO_YOMI_ON", "MY_COURSE_AUTO_YOMI_OFF"]
        accent: Theme.blue
        current: root.logic.isAutoYomiInputMode ? 0 : 1
        onChosen: index => root.logic.isAutoYomiInputMode = index === 0
    }
    Rectangle {
        width: parent.width
        height: Math.min(root.maxContentHeight - root.rowsAroundPlate, root.plateHeight)
        radius: Theme.radius
        color: Theme.ground

        View {
            anchors.fill: parent
            of: root.plate
        }
        FormNote {
            anchors.centerIn: parent
            visible: root.plate.PlainText === ""
            key: "MY_COURSE_PLATE_PLACEHOLDER"
        }
    }
    // One thing at a time: finish typing, act on the selected kanji, or read what to do next.
    Item {
        width: parent.width
        height: Theme.touchSize

        Button {
            anchors.centerIn: parent
            width: 480
            visible: field.editing
            key: "MY_COURSE_TYPING_DONE"
            icon: "check"
        }
        FormNote {
            objectName: "sentenceNote"
            anchors.centerIn: parent
            visible: !field.editing && !root.hasSelection && root.plate.PlainText !== ""
            key: isWarning ? "MY_COURSE_NO_BLANK_WARNING" : "MY_COURSE_PLATE_NOTE"
            size: 34
            isWarning: !root.plate.HasBlank
        }
        // As wide as the form, in line with Cancel and OK below.
        ButtonRow {
            visible: root.hasSelection

            Button {
                objectName: "toggleBlank"
                key: root.plate.IsSelectionBlank ? "UNSET_AS_QUESTION_BLANK" : "SET_AS_QUESTION_BLANK"
                color: Theme.gold
                enabled: root.plate.CanToggleBlanks
                onClicked: root.plate.ToggleQuestionBlankLetters()
            }
            Button { key: "MY_COURSE_EDIT_YOMI"; icon: "edit"; onClicked: root.logic.OpenYomiEditDialog() }
            Button { key: "MY_COURSE_DELETE_YOMI"; color: Theme.card; onClicked: root.plate.DeleteYomi() }
        }
    }
    FormButtons { dialog: root.logic; name: "question"; isOkEnabled: root.plate.HasBlank; onAccepted: root.logic.SubmitMyQuestionEntry() }
}
