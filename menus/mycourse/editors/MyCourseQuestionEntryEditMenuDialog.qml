import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property MyCourseQuestionEntryEditMenuDialogLogic logic

    dialog: logic
    titleKey: "MY_COURSE_EDIT_QUESTION"
    cardWidth: 840
    dismissible: false

    Button {
        width: parent.width
        key: "MY_COURSE_EDIT"
        icon: "edit"
        onClicked: root.logic.OnEditClicked()
    }
    Button {
        width: parent.width
        key: "MY_COURSE_DELETE"
        icon: "delete"
        color: Theme.vermilion
        onClicked: root.logic.OnDeleteClicked()
    }
    Button {
        width: parent.width
        key: "CANCEL"
        color: Theme.card
        onClicked: root.logic.Dismiss()
    }
}
