import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property MyCourseKanjiSelectOverviewDialogLogic logic

    dialog: logic
    titleKey: "MY_COURSE_BY_KANJI_SELECTION_TITLE"
    dismissible: false

    MyCourseTitleField { editor: root.logic }
    SelectableInputField {
        id: field
        objectName: "courseKanji"
        width: parent.width
        lines: 7
        // Smaller letters keep a long course in view.
        size: text.length > 200 ? 30 : text.length > 100 ? 36 : Theme.textLarge
        height: 560
        value: root.logic.Kanji
        placeholderKey: "MY_COURSE_KANJI_PLACEHOLDER"
        onCommitted: text => root.logic.OnKanjiSelectTextSubmitted(text)
    }
    FormNote { objectName: "editorNote"; text: root.logic.Note; isWarning: !root.logic.HasEnough }
    ButtonRow {
        Button { key: "MY_COURSE_PICK_KANJI"; icon: "apps"; color: Theme.card; onClicked: root.logic.OpenKanjiSelectDialog() }
        // Pressing any button hands in the text, and this one does nothing else.
        Button { key: "MY_COURSE_TYPING_DONE"; icon: "check"; enabled: field.editing || pressed }
    }
    FormButtons { dialog: root.logic; name: "course"; isOkEnabled: root.logic.HasEnough; onAccepted: root.logic.OnOkClicked() }
}
