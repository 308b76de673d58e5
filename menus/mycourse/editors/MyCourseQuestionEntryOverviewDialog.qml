pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property MyCourseQuestionEntryOverviewDialogLogic logic

    dialog: logic
    titleKey: "MY_COURSE_BY_QUESTION_ENTRY_TITLE"
    dismissible: false
    alwaysCoversScreen: true
    padding: 36

    MyCourseTitleField { editor: root.logic }
    ScrollList {
        id: list
        objectName: "questions"
        width: parent.width
        height: root.maxContentHeight - 504
        spacing: 16
        topMargin: 8
        bottomMargin: 8
        restsAtRows: true
        model: root.logic.Sentences

        delegate: MyCourseQuestionEntryButton {
            width: list.rowWidth
            onClicked: root.logic.OpenQuestionEntryEditDialog(index + 1)
        }

        EmptyState {
            parent: list
            anchors.centerIn: parent
            visible: list.count === 0
            icon: "edit"
            key: "MY_COURSE_NO_QUESTIONS"
        }
        Connections {
            target: root.logic

            function onQuestionTouched(id: int): void {
                list.showRow(id - 1)
            }
        }
    }
    Button {
        width: parent.width
        key: "MY_COURSE_ADD_QUESTION"
        icon: "add"
        color: Theme.green
        enabled: root.logic.CanAdd
        onClicked: root.logic.OpenQuestionEntryEditDialog(list.count + 1)
    }
    FormNote { objectName: "editorNote"; text: root.logic.Note; isWarning: !root.logic.HasEnough }
    FormButtons { dialog: root.logic; name: "course"; onAccepted: root.logic.OnOkClicked() }
}
