import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property MyCourseDetailSettingDialogLogic logic

    component NumberRow: Item {
        id: row

        property string key
        property int number

        signal committed(string text)

        width: parent ? parent.width : 0
        height: Theme.touchSize

        Label {
            x: Theme.gap
            width: field.x - 2 * x
            height: parent.height
            key: row.key
            fit: true
        }
        SelectableInputField {
            id: field
            objectName: row.key
            anchors.right: parent.right
            width: 240
            value: row.number
            inputMethodHints: Qt.ImhDigitsOnly
            horizontalAlignment: Text.AlignHCenter
            onCommitted: text => row.committed(text)
        }
    }

    dialog: logic
    titleKey: "MY_COURSE_DETAILS"
    // A stray tap beside the form keeps the draft; its close button is Cancel, as on the other dialogs.
    dismissible: false
    hasCloseButton: true

    Label {
        width: parent.width
        text: root.logic.CourseTitle
        size: Theme.textLarge
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    Tabs {
        width: parent.width
        keys: ["RANDOM", "SEQUENTIAL"]
        accent: Theme.blue
        current: root.logic.IsSequential ? 1 : 0
        onChosen: index => root.logic.SetSequential(index === 1)
    }
    NumberRow {
        visible: root.logic.IsSequential
        key: "MY_COURSE_START_NO"
        number: root.logic.StartNo
        onCommitted: text => root.logic.OnStartNoSubmitted(text)
    }
    NumberRow {
        key: "MY_COURSE_QUESTIONS_PER_PLAY"
        number: root.logic.NumQuestions
        onCommitted: text => root.logic.OnNumQuestionSubmitted(text)
    }
    View {
        width: parent.width
        height: Theme.touchSize
        of: root.logic.PriorityButton
    }
    FormButtons { dialog: root.logic; name: "details"; onAccepted: root.logic.Submit() }
}
