import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Panel {
    id: root

    required property CourseSelectPanelLogic logic
    readonly property bool isCompact: height < 1750
    readonly property real spacing: isCompact ? 14 : 32

    panel: logic

    Header {
        id: header
        caption: root.logic.Caption
        onBackClicked: root.logic.OnBackPressed()

        IconButton {
            objectName: "gradeRecords"
            visible: root.logic.IsByGrade
            icon: "bar_chart"
            iconSize: 72
            labelKey: "HOME_RECORDS"
            flat: true
            iconColor: Theme.onDark
            onClicked: root.logic.OpenPlayRecordByGradeDialog()
        }
    }
    CourseDetailDialog {
        id: detail
        x: Theme.margin
        y: header.height + root.spacing + 6
        width: parent.width - 2 * Theme.margin
        panel: root.logic
        isCompact: root.isCompact
    }
    Item {
        id: gridRoom
        anchors.top: detail.bottom
        anchors.bottom: fixedCourses.visible ? fixedCourses.top : parent.bottom
        anchors.margins: root.spacing - 4
        width: parent.width

        CourseGrid {
            width: parent.width
            room: gridRoom.height
            panel: root.logic
        }
    }
    ButtonRow {
        id: fixedCourses
        x: Theme.margin
        y: parent.height - height - root.spacing - 6
        width: detail.width
        spacing: 16
        visible: root.logic.IsByGrade

        Button {
            key: "RANDOM_WRITING"
            onClicked: root.logic.StartFixedCourse(key)
        }
        Button {
            key: "RANDOM_READING"
            onClicked: root.logic.StartFixedCourse(key)
        }
        Button {
            key: "WEAK_LETTERS"
            enabled: root.logic.HasWeakLetters
            onClicked: root.logic.StartFixedCourse(key)
        }
        TestButton {
            key: "ALL_LETTERS"
            onClicked: root.logic.StartFixedCourse(key)
        }
    }
}
