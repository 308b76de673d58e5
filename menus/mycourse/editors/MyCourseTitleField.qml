import QtQuick
import Tessaro.Ui
import Tessaro.Menus

SelectableInputField {
    required property MyCourseEditorLogic editor

    objectName: "courseTitle"
    width: parent ? parent.width : 0
    value: editor.Title
    placeholderKey: "MY_COURSE_TITLE_PLACEHOLDER"
    onCommitted: text => editor.OnTitleTextSubmitted(text)
}
