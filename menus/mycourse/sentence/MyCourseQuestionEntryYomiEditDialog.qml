import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property MyCourseQuestionEntryYomiEditDialogLogic logic

    dialog: logic
    titleKey: "MY_COURSE_EDIT_YOMI"
    // A stray tap beside the form keeps the draft; its close button is Cancel, as on the other dialogs.
    dismissible: false
    hasCloseButton: true
    cardWidth: 840

    SelectableInputField {
        objectName: "yomi"
        width: parent.width
        value: root.logic.Yomi
        placeholderKey: "MY_COURSE_YOMI_PLACEHOLDER"
        horizontalAlignment: Text.AlignHCenter
        onCommitted: text => root.logic.OnTextSubmitted(text)
    }
    Label {
        width: parent.width
        text: root.logic.Kanji
        size: 170
        kanji: true
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    FormButtons { dialog: root.logic; name: "yomi"; onAccepted: root.logic.OnOkClicked() }
}
